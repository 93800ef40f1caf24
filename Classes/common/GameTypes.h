#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

/// Numbers and names that the saved game, the data files and the screens agree on.
namespace common {

/// What the layouts are made for. The width is fixed; the height follows the screen.
constexpr engine::Size kDesignSize{640, 1136};
/// A dialog's grey backdrop, which stays put when the layout is fitted to the screen.
inline constexpr char kBackdropName[] = "layerGray";
/// A small transparent picture.
inline constexpr char kSpacerPicture[] = "res/spacer.png";

/// Characters 1 to 30 are the cats, ten a stage; 31 and 32 are the movie characters.
constexpr int kLastCatId = 30;
constexpr int kLastCharaId = 32;
constexpr int kCatsPerStage = 10;

constexpr int kStageCount = 3;
/// A saved stage number as one that exists: the room, unless it is 1 to 3.
constexpr int validStage(int stageNo) { return stageNo >= 1 && stageNo <= kStageCount ? stageNo : 1; }
constexpr int firstCatOfStage(int stageNo) { return (validStage(stageNo) - 1) * kCatsPerStage + 1; }

constexpr int kSubStagesPerStage = 3;
constexpr int firstSubStageOf(int stageNo) { return (validStage(stageNo) - 1) * kSubStagesPerStage + 1; }

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kBonusIntervalSeconds = 120;
/// The name of whichever bonus game is open.
inline constexpr char kBonusDialogName[] = "BonusDialog";

enum class TimeDivision { Day = 1, Evening, Night };

/// Unscoped, since weekdays are saved and number the layouts' nodes.
enum Weekday { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };
/// The debug weekday that leaves the calendar alone.
constexpr int kRealWeekday = 100;

/// The parts of a picture-book page: its opening, then one for each level.
inline constexpr const char* kPicBookParts[] = {"open", "1", "2", "3"};
enum PicBookState { kPicBookUnseen, kPicBookNew, kPicBookRead };

/// The kinds of rewarded video, each with a cool-down of its own.
inline constexpr char kShopVideo[] = "grandmother";
inline constexpr char kMovieCharacterVideo[] = "movie_cat";

/// What the movie character's video is watched for.
enum Incentive { kPointIncentive = 1, kTapIncentive };

/// The kinds of butterfly whose catches are counted.
inline constexpr char kNormalButterfly[] = "normal_butterfly";
inline constexpr char kRareButterfly[] = "rare_butterfly";

/// What the save holds in place of a tune while none is wanted.
inline constexpr char kNoBgm[] = "stop";

}  // namespace common
