#pragma once

#include "Classes/common/Balances.h"
#include "Classes/dialogs/Dialog.h"
#include "Classes/dialogs/shop/ItemCategory.h"
#include "engine/ui/ScrollView.h"

/// The items of one category at today's prices. The shopkeeper also offers a rewarded video here, once an
/// hour.
class ShopItemListDialog : public Dialog<ShopItemListDialog> {
public:
    ShopItemListDialog() : Dialog({.backdrop = Backdrop::None}) {}

    void setArguments(StageNo stageNo, ItemCategory category);
    void onEnter() override;

private:
    void addTiles();
    void setIcons();
    void offerVideo();
    void withdrawVideo();

    void iconTouchEvent(int itemNo);
    void menuTouchEvent(engine::Button& sender);
    void watchVideo();
    void askToBuy();
    void onClose(engine::Button& sender);
    void itemBuyCallback();

    engine::ScrollView* list_ = nullptr;
    engine::Node* shopkeeper_ = nullptr;
    common::Balances* balances_ = nullptr;
    ItemCategory category_;
    StageNo stageNo_ = 1;
    /// 0 while nothing is selected.
    int selectedItem_ = 0;
};

using ShopItemListDialogReader = common::LayoutReader<ShopItemListDialog>;
using ShopItemListDialogCreator = common::LayoutCreator<ShopItemListDialog>;
