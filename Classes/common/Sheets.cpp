/*
 * Lists the sprite sheets of a sub stage: its own numbered sheet first, then a shared one for the
 * pairs 1 and 2, and 8 and 9.
 */
#include "Classes/common/Sheets.h"

#include "Classes/common/FillFormat.h"

namespace sheet {

std::vector<std::string> ofSubStage(SubLayerNo subLayerNo) {
    std::vector<std::string> files{common::fillFormat("res/stage/sub_stage_%d.plist", subLayerNo)};
    if (subLayerNo == 1 || subLayerNo == 2) files.emplace_back("res/stage/sub_stage_1_2_common.plist");
    if (subLayerNo == 8 || subLayerNo == 9) files.emplace_back("res/stage/sub_stage_8_9_common.plist");
    return files;
}

}  // namespace sheet
