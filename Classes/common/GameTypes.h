#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {
class ValueMap;
}

/// 1 to 30 are the cats, ten a stage; 31 and 32 are the movie characters. Further cats go on from 33.
using CharaId = int;
/// 1 is the room, 2 the living room, 3 the garden.
using StageNo = int;
/// 1 to 9, three a stage.
using SubLayerNo = int;
/// The tutorial's step, from 0 to 54.
using TutorialNo = int;
/// Seconds since the epoch, in 64 bits so that the game goes on after 2038.
using Time = std::int64_t;
/// One of kPicBookParts.
using PicBookPart = std::string_view;

/// An entry of "infos/Room.plist": a room's "characters" and "itemCategories", a stage's "main" and "subs".
using RoomInfo = engine::ValueMap;
/// One of a room's "characters": its "id", "name", "needTap", "motions" and places.
using CharaInfo = engine::ValueMap;
/// A character's motions in one of its three views, by name.
using MotionTable = engine::ValueMap;
/// The frames of one movement, with its pace, its sounds and the motions that may follow.
using Motion = engine::ValueMap;
/// One of a category's "items": its "name", its price in "money" or "point", and its pictures.
using InteriorItem = engine::ValueMap;
/// An entry of "infos/DownloadFile.plist": the "url" of an archive and the "fileList" to take from it.
using DownloadPackage = engine::ValueMap;
/// An entry of "infos/CommonDialog.plist": a message's "text", its buttons and the "notice" of its yes.
using CommonDialogInfo = engine::ValueMap;

/// Numbers and names that the saved game, the data files and the screens agree on.
namespace common {

/// What the layouts are made for. The width is fixed; the height follows the screen.
constexpr engine::Size kDesignSize{640, 1136};
/// A dialog's grey backdrop, which stays put when the layout is fitted to the screen.
inline constexpr char kBackdropName[] = "layerGray";
/// A small transparent picture.
inline constexpr char kSpacerPicture[] = "res/spacer.png";

constexpr CharaId kLastCatId = 30;
constexpr CharaId kLastCharaId = 32;

constexpr int kStageCount = 3;

constexpr bool isMovieCharacter(CharaId id) { return id > kLastCatId && id <= kLastCharaId; }
/// A saved stage number as one that exists: the room, unless it is 1 to 3.
constexpr StageNo validStage(int stageNo) { return stageNo >= 1 && stageNo <= kStageCount ? stageNo : 1; }

constexpr int kSubStagesPerStage = 3;
constexpr SubLayerNo firstSubStageOf(StageNo stageNo) {
    return (validStage(stageNo) - 1) * kSubStagesPerStage + 1;
}

/// The item of each category that the player starts with. It is never sold.
constexpr int kDefaultItem = 1;

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kBonusIntervalSeconds = 120;
/// The name of whichever bonus game is open.
inline constexpr char kBonusDialogName[] = "BonusDialog";

enum class TimeDivision { Day = 1, Evening, Night };

/// Unscoped, since weekdays are saved and number the layouts' nodes.
enum Weekday { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };
/// The debug weekday that leaves the calendar alone.
constexpr int kRealWeekday = 100;

/// The levels of closeness, each of which opens a line of a picture-book page.
constexpr int kPicBookLevels = 3;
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
