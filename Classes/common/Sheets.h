#pragma once

#include <string>
#include <vector>

#include "Classes/common/GameTypes.h"

/// The sprite sheets that more than one screen deals with.
namespace sheet {

// Every screen may count on these: the cold start loads them and nothing removes them.
constexpr const char* kGameCommon = "res/game_common.plist";
constexpr const char* kColdStart[] = {
    "res/common.plist", kGameCommon, "res/picturebook/picturebook_character.plist",
    "res/stage/sub_stage_common.plist", "res/stage/main_stage_common_cloud.plist"};

/// The cats' favourite things, held while the picture book or the shop is open.
constexpr const char* kPicBookLikes = "res/picturebook/picturebook_like.plist";

/// The sheets of a sub stage: its own, and any that it shares with a neighbour. The sub stage view loads
/// them, and they are removed with their stage.
std::vector<std::string> ofSubStage(SubLayerNo subLayerNo);

}  // namespace sheet
