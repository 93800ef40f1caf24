/*
 * Shows the owned items of one category and lets the player choose which of them stands in the
 * room. A tap on a tile changes the selection alone; "btnSetting" stores it, announces the change
 * and updates the display of the placed item. Leaving without that button drops the selection.
 * setArguments must run before onEnter, which looks up the placed item by stage and category.
 */
#include "Classes/dialogs/shop/ItemListDialog.h"

#include "Classes/common/DataManager.h"
#include "Classes/common/Labels.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/StageImage.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/shop/Dressing.h"
#include "Classes/dialogs/shop/ItemSetDialog.h"
#include "Classes/dialogs/shop/TileGrid.h"
#include "Classes/scenes/MainScene.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

namespace {

constexpr TileGrid::Style kGrid{
    .leftColumn = 130, .rowHeight = 310, .press = Tile::Press::Dims, .singleRowLift = 197};

/// White writing that runs downwards, since its label is narrower than a character.
Label& columnFromPlaceholder(Label& placeholder, std::string text) {
    Label& label = labelFromPlaceholder(placeholder, std::move(text));
    label.setColor({});
    label.setDimensions({30, 0});
    return label;
}

}  // namespace

void ItemListDialog::setArguments(StageNo stageNo, ItemCategory category) {
    stageNo_ = stageNo;
    category_ = std::move(category);
}

void ItemListDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    auto& placed = panel.child("imgSetItem");
    list_ = &panel.child<ScrollView>("scrollView");
    placedIcon_ = &placed.child("imgSetItemBase").child<Sprite>("imgSetItemIcon");
    columnFromPlaceholder(placed.child<Label>("textSetting"), "设置中");
    // Starts out empty and gets its text from setSettingItem, so it has to be assigned before that
    // call.
    placedName_ = &columnFromPlaceholder(placed.child<Label>("textSetItemName"), "");
    for (const char* name : {"btnClose", "btnBack", "btnSetting"})
        bind(panel.child<Button>(name), &ItemListDialog::onButton);
    shop::showStageTitle(panel, stageNo_);

    // The item in place is the first selection. Both calls below read it, one for the display and
    // one for the highlighted tile.
    selectedItem_ = placedItem(stageNo_, category_.key());
    setSettingItem();
    addTiles();
}

void ItemListDialog::addTiles() {
    // Gathered first because the grid wants the number of its tiles up front. If items 1, 3 and 4
    // are owned, three tiles follow one another without a gap, and each still reports its own item
    // number.
    std::vector<int> owned;
    for (int itemNo = 1; itemNo <= category_.itemCount(); ++itemNo) {
        log("ボタン作成");
        if (DataManager::getInstance()->hasInteriorItem(stageNo_, category_.key(), itemNo))
            owned.push_back(itemNo);
    }
    TileGrid grid(*list_, kGrid, static_cast<int>(owned.size()),
                  std::bind_front(&ItemListDialog::iconTouchEvent, this));
    for (const int itemNo : owned) grid.addItem(category_, itemNo);
    // Has to wait until the tiles exist.
    TileGrid::selectItem(*list_, selectedItem_);
}

// Presents the selection as the placed item, which holds just after onEnter has read it or
// placeSelectedItem has stored it. Calling it on a mere tap would show an item that is not in
// place.
void ItemListDialog::setSettingItem() {
    placedIcon_->setPicture(category_.icon(selectedItem_));
    placedName_->setText(category_.itemName(selectedItem_));
}

void ItemListDialog::iconTouchEvent(int itemNo) {
    trace("menuTouchEvent", itemNo);
    // The kotatsu in place would leave the one just bought unplaced, and the next steps with nothing to do.
    if (!tutorial::admits(tutorial::isAt(tutorial::kPickMakeoverItem) && tutorial::isOnOffer(itemNo))) return;
    selectedItem_ = itemNo;
    Sounds::playSE(sound::kConfirm);
    TileGrid::selectItem(*list_, itemNo);
}

void ItemListDialog::onButton(Button& sender) {
    trace("onButton");
    if (sender.name() == "btnSetting") {
        if (tutorial::admits(tutorial::kPlaceItem)) placeSelectedItem();
    } else if (sender.name() == "btnClose") {
        // Asked before tutorial::admits, so that the step is the one at which the button was
        // pressed.
        if (tutorial::isAt(tutorial::kCloseMakeover)) MainScene::running()->butterflyLayer->setVisible(true);
        if (!tutorial::admits(tutorial::kCloseMakeover)) return;
        Sounds::playSE(sound::kClose);
        // Makes ItemCategoryListDialog hide too, so the whole makeover closes at once.
        notifications::post(notice::kItemListDialogClose);
        hide();
    } else if (!tutorial::isRunning()) {
        // "btnBack" posts no notice, so the categories below stay open for another choice. During
        // the tutorial it does nothing.
        Sounds::playSE(sound::kConfirm);
        hide();
    }
}

void ItemListDialog::placeSelectedItem() {
    Sounds::playSE(sound::kConfirm);
    // Stored before the notice goes out, so that observers which look up the placed item find the
    // new one.
    DataManager::getInstance()->setInteriorItemSettingNo(stageNo_, category_.key(), selectedItem_);
    log("せっちダイアログ 選択アイテム:%d, ステージ:%d key:%s", selectedItem_, stageNo_,
        category_.key().c_str());
    notifications::post(notice::kUpdateInteriorItem);
    ItemSetDialogCreator::createLayer(selectedItem_, category_)->showPriority();
    // The selection and the stored item agree again, so the display can follow.
    setSettingItem();
}
