/*
 * Finds a stage's categories in the map that Common holds and wraps one in an ItemCategory, which
 * keeps its own copy of the entry and so can be handed from dialog to dialog.
 */
#include "Classes/dialogs/shop/ItemCategory.h"

#include "Classes/common/Common.h"
#include "Classes/common/FillFormat.h"

using namespace engine;
using namespace common;

namespace {

const ValueMap& categoriesOf(StageNo stageNo) {
    return Common::getInstance()->itemCategoryMap.at(stageNo).asMap();
}

}  // namespace

int ItemCategory::countOf(StageNo stageNo) { return static_cast<int>(categoriesOf(stageNo).size()); }

ItemCategory ItemCategory::of(StageNo stageNo, int categoryNo) {
    return categoriesOf(stageNo).at(categoryNo).asMap();
}

std::string ItemCategory::icon(int itemNo, int iconNo) const {
    // A picture named by the item itself wins, and `iconNo` then has no effect.
    if (const Value* own = item(itemNo).find("iconPathName")) return own->asString();
    return fillFormat(info_.at("iconPathPattern").asString(), iconNo);
}
