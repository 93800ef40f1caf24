#pragma once

#include "Classes/dialogs/Dialog.h"
#include "Classes/dialogs/shop/ItemCategory.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

/// The items of one category that the player owns, of which one is placed on the stage.
class ItemListDialog : public Dialog<ItemListDialog> {
public:
    ItemListDialog() : Dialog({.backdrop = Backdrop::None}) {}

    void setArguments(StageNo stageNo, ItemCategory category);
    void onEnter() override;

private:
    void addTiles();
    /// Shows the selected item as the one that is placed.
    void setSettingItem();
    void iconTouchEvent(int itemNo);
    void onButton(engine::Button& sender);
    void placeSelectedItem();

    engine::ScrollView* list_ = nullptr;
    engine::Sprite* placedIcon_ = nullptr;
    engine::Label* placedName_ = nullptr;
    ItemCategory category_;
    StageNo stageNo_ = 1;
    int selectedItem_ = common::kDefaultItem;
};

using ItemListDialogReader = common::LayoutReader<ItemListDialog>;
using ItemListDialogCreator = common::LayoutCreator<ItemListDialog>;
