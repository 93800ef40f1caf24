#pragma once

/// Every notification that the screens send each other. They carry no object unless one is named.
namespace notice {

// Balances, badge and interior
inline constexpr char kPointUpdate[] = "point_update";
inline constexpr char kShowMenuBadge[] = "show_menu_badge";
inline constexpr char kInteriorItemBuy[] = "interior_item_buy";
inline constexpr char kUpdateInteriorItem[] = "update_interior_item";

// Cats
inline constexpr char kOpenCharacter[] = "open_character";  // a node tagged with the cat's id
inline constexpr char kSubLayerCharacterTapped[] = "sub_layer_character_tapped";  // likewise
inline constexpr char kZoomCharacterTapping[] = "zoom_character_tapping";
inline constexpr char kSubStageChara7Onara[] = "sub_stage_chara7_onara";
inline constexpr char kCharacterAnimePause[] = "character_sprite_anime_pasue";
inline constexpr char kCharacterAnimeResume[] = "character_sprite_anime_resume";

// The tutorial
inline constexpr char kTutorialShow[] = "tutorial_show";
inline constexpr char kTutorialNext[] = "tutorial_next";
inline constexpr char kTutorialNextShow[] = "tutorial_next_show";  // or a node tagged with a delay in seconds

// Stacked dialogs
inline constexpr char kShopDialogClose[] = "shop_dialog_close";
inline constexpr char kShopListDialogBack[] = "shop_list_dialog_back";
inline constexpr char kItemListDialogClose[] = "item_list_dialog_close";
inline constexpr char kPicBookDetailDialogClose[] = "pic_book_detail_dialog_close";

// Screenshots, in the order in which they come
inline constexpr char kScreenShotStart[] = "screen_shot_start";
inline constexpr char kScreenShotFinish[] = "screen_shot_finish";
inline constexpr char kScreenShotFailed[] = "screen_shot_failed";  // only when there is no picture
inline constexpr char kScreenShotTrimmingFinish[] = "screen_shot_triming_finish";
inline constexpr char kScreenShotImageFinish[] = "screen_shot_image_finish";

// Rewarded videos
inline constexpr char kAdMovieFinish[] = "ad_movie_finish";
inline constexpr char kAdMovieFinishMovieCharacter[] = "ad_movie_finish_movie_character";

// Sounds
inline constexpr char kSeAudioFinish[] = "se_audio_finish";
inline constexpr char kVoiceAudioFinish[] = "voice_audio_finish";

}  // namespace notice
