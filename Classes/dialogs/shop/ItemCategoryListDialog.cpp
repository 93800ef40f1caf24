/*
 * Offers the categories of a stage as a grid and opens the item list for the one that is tapped.
 * This dialog stays beneath that list, and hides when the list posts its closing notice.
 */
#include "Classes/dialogs/shop/ItemCategoryListDialog.h"

#include "Classes/common/Notices.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/shop/Dressing.h"
#include "Classes/dialogs/shop/ItemListDialog.h"
#include "Classes/dialogs/shop/TileGrid.h"

using namespace engine;
using namespace common;

namespace {

constexpr TileGrid::Style kGrid{.leftColumn = 130, .rowHeight = 310, .press = Tile::Press::Dims};

}  // namespace

void ItemCategoryListDialog::onEnter() {
    Dialog::onEnter();
    observe(notice::kItemListDialogClose, &ItemCategoryListDialog::listPageCloseCallback);
    // Comes before the grid, whose tiles need these pictures. ItemListDialog loads no sheets
    // itself and relies on this call too.
    shop::addSheets(stageNo_);
    auto& panel = child<Sprite>("imgDialog");
    bind(panel.child<Button>("btnClose"), &ItemCategoryListDialog::onClose);
    shop::showStageTitle(panel, stageNo_);
    TileGrid::showCategories(panel.child<ScrollView>("scrollView"), kGrid, stageNo_,
                             std::bind_front(&ItemCategoryListDialog::iconTouchEvent, this));
}

void ItemCategoryListDialog::iconTouchEvent(int categoryNo) {
    trace("menuTouchEvent", categoryNo);
    // In the tutorial the tap has to be on its category and at its step; a refused one opens
    // nothing.
    if (!tutorial::admits(categoryNo == tutorial::kCategoryNo &&
                          tutorial::isAt(tutorial::kPickMakeoverCategory)))
        return;
    Sounds::playSE(sound::kConfirm);
    ItemListDialogCreator::createLayer(stageNo_, ItemCategory::of(stageNo_, categoryNo))->showPriority();
}

void ItemCategoryListDialog::onClose() { closeUnlessInTutorial(); }
