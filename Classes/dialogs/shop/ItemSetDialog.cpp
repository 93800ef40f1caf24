/*
 * Fills the notice for a placed item with its picture and name from the category, and closes it on
 * btnClose after reporting to the tutorial.
 */
#include "Classes/dialogs/shop/ItemSetDialog.h"

#include "Classes/common/Tutorial.h"
#include "engine/ui/Label.h"

using namespace engine;
using namespace common;

void ItemSetDialog::setArguments(int itemNo, ItemCategory category) {
    itemNo_ = itemNo;
    category_ = std::move(category);
}

void ItemSetDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    bind(panel.child<Button>("btnClose"), &ItemSetDialog::onButton);
    // An item without a pathNo is drawn under its own number, so item 3 takes icon 3.
    const int iconNo = category_.item(itemNo_).get("pathNo", itemNo_).asInt();
    panel.child("imgSetItemBase").child<Sprite>("imgSetItemIcon").setPicture(category_.icon(itemNo_, iconNo));
    panel.child<Label>("textItemName").setText(category_.itemName(itemNo_));
}

void ItemSetDialog::onButton() {
    trace("onButton");
    tutorial::advanceAt(tutorial::kClosePlacedNotice);
    close();
}
