#pragma once

/// The sprite sheets that every screen may count on: the cold start loads them and nothing removes them.
namespace sheet {

constexpr const char* kGameCommon = "res/game_common.plist";
constexpr const char* kColdStart[] = {
    "res/common.plist", kGameCommon, "res/picturebook/picturebook_character.plist",
    "res/stage/sub_stage_common.plist", "res/stage/main_stage_common_cloud.plist"};

}  // namespace sheet
