#pragma once

#include "Classes/common/GameTypes.h"
#include "Classes/common/SavedKey.h"

/// Every key of the saved game, with its type and its default (0 or false unless given). Times are seconds
/// since the epoch, in 64 bits. The spellings are those of existing saves and must stay.
namespace saved {

// Stages and their interior
inline constexpr Key<int> kMainStageType{"main_stage_type", 1};
inline constexpr Key<int, int> kSubLayerNo{"sub_layer_no_type%d"};  // stage
/// By stage, category and item.
inline constexpr Key<bool, int, Text, int> kHasInteriorItem{"has_interior_item_%d_%s_%d"};
/// By stage and category.
inline constexpr Key<int, int, Text> kInteriorItemSettingNo{"stage%d_%s", common::kDefaultItem};

// Cats, by id
inline constexpr Key<int, int> kNeedTapCount{"need_tap_count_%d"};
inline constexpr Key<int, int> kCharacterTapCount{"character_tap_count_%d"};
inline constexpr Key<int, int> kCharacterMovieCount{"character_movie_count_%d"};
inline constexpr Key<Time, int> kCharacterOpenTime{"character_open_time_%d"};  // 0 while locked
inline constexpr Key<int, int, Text> kReadedPicBook{"readed_pic_book_%d_%s"};  // a PicBookState for each part

// Food and leaving home
inline constexpr Key<Time, int> kLastGiveFoodTime{"last_give_food_time_%d"};
inline constexpr Key<bool, int> kIsLeavingHome{"is_leaving_home_%d"};
inline constexpr Key<int, int> kLeaveHomeNeedTap{"leave_home_need_tap_%d"};
inline constexpr Key<bool, Text> kDayLeavingHome{"is_today_leaving_home_%s"};  // day key

// Money and points
inline constexpr Key<int> kMoney{"app_money"};
inline constexpr Key<int> kPoint{"app_point"};

// Butterflies
inline constexpr Key<int, Text> kCustomerTapCount{"pic_book_%s"};                       // kind of butterfly
inline constexpr Key<Time, int> kCustomerTouchedTime{"customer_touched_time_%d"};       // stage
inline constexpr Key<int, int> kCustomerRemainingCount{"customer_remaining_count_%d"};  // stage

// Bonus games, videos and the flyer
inline constexpr Key<Time> kLastBonusTime{"laslt_bonus_time"};
inline constexpr Key<Time, Text> kVideoAdFinishTime{"video_ad_finish_time_%s"};   // kind of video
inline constexpr Key<bool, Text> kCanShowFlyer{"can_show_today_flyer_%s", true};  // day key
inline constexpr Key<bool> kMovieCharacter{"movie_character"};  // the running video is the movie character's
inline constexpr Key<bool> kMovieCharacterStatusMotion{"movie_character_status_motion"};  // its reward is due
inline constexpr Key<int> kMovieCharacterViewFinishCount{"movie_character_view_finish_count"};
inline constexpr Key<Time> kMovieCharacterViewFinishTime{"movie_character_view_finish_time"};
inline constexpr Key<int> kMovieCharacterInsentiveType{"movie_character_insentive_type",
                                                       common::kPointIncentive};
inline constexpr Key<Time> kMovieInsentiveTapDouble{"movie_insentive_tap_double"};  // when the doubling ends

// The tutorial and other things shown once
inline constexpr Key<int> kTutorialNo{"tutorial_no"};
inline constexpr Key<bool> kTutorialEnd{"TUTORIAL_END"};
inline constexpr Key<bool> kTutorialFoodCareEnd{"is_tutorial_food_care_end"};
inline constexpr Key<bool> kTutorialLeavingHomeEnd{"is_tutorial_leaving_home_end"};
inline constexpr Key<bool> kReviewDialog100{"review_dialog_100"};

// Sound
inline constexpr Key<Text> kPlayingBgm{"playing_bgm", common::kNoBgm};
inline constexpr Key<Text> kLastPlayBgmKey{"last_play_bgm_key", common::kNoBgm};
inline constexpr Key<bool> kBgmEnable{"bgm_enable", true};
inline constexpr Key<bool> kSeEnable{"se_enable", true};
inline constexpr Key<bool> kVoiceEnable{"voice_enable", true};

// The application and the Java side
inline constexpr Key<Time> kLastPlayingGame{"last_playing_game"};
inline constexpr Key<bool> kVarnixLoaded{"varnixLoaded"};
inline constexpr Key<int> kSharePlatform{"share_platform", 2};
inline constexpr Key<int> kScreenshotPlatform{"screenshot_platform"};

// The developer panel
inline constexpr Key<int> kDebugWeekNo{"debug_week_no", common::kRealWeekday};
inline constexpr Key<bool> kDebugCanShowVideo{"debug_can_show_video"};
inline constexpr Key<bool> kDebugZoomShinmitsuTap{"debug_zoom_shinmitsu_tap"};

// No screen uses the rest; see ExtraRecords and StoryRecords.

// Reviews and notices
inline constexpr Key<bool> kReviewed{"reviewed"};
inline constexpr Key<bool> kDisplayedReviewDialog{"displayed_review_dialog"};
inline constexpr Key<bool, int> kDisplayedHouseAdDialog{"displayed_house_ad_dialog_%d"};
inline constexpr Key<bool> kNotificationEnable{"notification_enable", true};
inline constexpr Key<bool, Text> kDailyBonus{"daily_bonus_%s"};  // day key

// Closeness and training
inline constexpr Key<int, int> kCloseness{"chara_closeness_%d"};
inline constexpr Key<int, int> kTrainingLevel{"training_level_%d", 1};
inline constexpr Key<int, int, int> kTrainingExperience{"training_exp_type_%d_level_%d"};
inline constexpr Key<int> kLastTrainingTypeId{"last_training_type_id", 1};

// Items
inline constexpr Key<int, Text> kItemCount{"item_count_%s"};
inline constexpr Key<Time, Text> kItemBuyTime{"item_buy_time_%s"};
inline constexpr Key<Time> kMoneyBonusItemEffectTime{"money_bonus_item_effect_time"};

// Gambling
inline constexpr Key<int, int> kGamblingBattleCount{"gambling_battle_count_%d"};
inline constexpr Key<int, int> kGamblingWinCount{"gambling_win_count_%d"};
inline constexpr Key<int, int> kGamblingMoney{"gambling_total_money_%d"};
inline constexpr Key<int> kGamblingMaxMoney{"gambling_max_money"};

// Stories
inline constexpr Key<Text> kHeroName{"hero_name", "主人公"};
inline constexpr Key<int> kBackScene{"back_scene", 1};
inline constexpr Key<int, int> kCharaStoryCostume{"chara_story_costume_%d"};
inline constexpr Key<bool, Text> kReadedStoryKey{"story_key_readed_%s"};
inline constexpr Key<bool, Text, Text> kReadedStyleStoryKey{"story_key_readed_%s_style%s"};
inline constexpr Key<int, int> kStoryNo{"character_story_no_%d", 1};
inline constexpr Key<bool, int, int> kStoryPlaying{"story_playing_chara_%d_story_%d"};

// How often stories were played
inline constexpr Key<int, int, int> kCharaStoryCount{"chara_%d_story_count_%d"};
inline constexpr Key<int, int, int> kCharaStoryNiceCount{"chara_%d_story_count_%d_nice"};
inline constexpr Key<int, int> kStoryTotalCount{"character_story_total_count_%d"};
inline constexpr Key<int, int> kStoryCount{"story_count_%d", 1};

// Endings
inline constexpr Key<int, int> kClearCount{"clear_count_%d"};
inline constexpr Key<int, int, Text> kEndingCount{"ending_count_%d_%s"};
inline constexpr Key<int> kLastViewEndingCharacterId{"last_view_ending_character_id"};

// Quests
inline constexpr Key<int, Text, int> kQuestStoryTotalCount{"questy_story_total_count_%s_%d"};
inline constexpr Key<int, Text> kCurrentQuestStory{"quest_story_current_%s"};
inline constexpr Key<int, Text, int> kQuestStorySelected{"quest_story_%s_%d_selected"};
inline constexpr Key<int, Text> kQuestFinishCount{"quest_finish_count%s"};

}  // namespace saved
