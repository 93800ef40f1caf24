#pragma once

/// The keys of the music, the sound effects and a few voices, for common::Sounds.
namespace sound {

inline constexpr char kMainTune[] = "bgm_main";
inline constexpr char kHorrorTune[] = "bgm_main_horror";

// Buttons and dialogs
inline constexpr char kConfirm[] = "se_button01";
inline constexpr char kClose[] = "se_button02";
inline constexpr char kButton3[] = "se_button03";
inline constexpr char kDialog[] = "se_dialog";
inline constexpr char kFlyer[] = "se_tirasi";
inline constexpr char kPicBookDialog[] = "se_zukan_dialog";

// Cats and butterflies
inline constexpr char kButterfly[] = "se_butterfly";
inline constexpr char kPawTap[] = "se_nikukyutap";
inline constexpr char kCatTap[] = "se_nekotap";
inline constexpr char kHeartGauge[] = "se_heartgage";
inline constexpr char kPicBookUpdate[] = "se_zukan_kousin";
inline constexpr char kFood[] = "se_esa";

// Bonus games
inline constexpr char kStart[] = "se_start";
inline constexpr char kGood[] = "se_good";
inline constexpr char kBad[] = "se_bad";
inline constexpr char kCheer[] = "chara16_vo02";
inline constexpr char kSlotSigh[] = "chara01_vo01";
inline constexpr char kQuizSigh[] = "chara11_vo01";

// Horror items
inline constexpr char kHorrorNoisePattern[] = "se_horror_houti%d";
inline constexpr char kTelephoneBell[] = "se_horror_denwa_bell";
inline constexpr char kTelephoneVoice[] = "se_horror_denwa_voice";
inline constexpr char kCarGhost[] = "se_horror_carwoman";

}  // namespace sound
