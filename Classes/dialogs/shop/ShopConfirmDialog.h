#pragma once

#include "Classes/dialogs/Dialog.h"
#include "Classes/dialogs/shop/ItemCategory.h"
#include "Classes/dialogs/shop/Price.h"
#include "engine/ui/Label.h"

/// Asks whether to buy an item, and sells it.
class ShopConfirmDialog : public Dialog<ShopConfirmDialog> {
public:
    ShopConfirmDialog() : Dialog({.backdrop = Backdrop::Light}) {}

    void setArguments(StageNo stageNo, int itemNo, ItemCategory category);
    void onEnter() override;

private:
    void showPrice(engine::Node& frame);
    void onButton(engine::Button& sender);
    void onYes(engine::Button& sender);

    engine::Label* message_ = nullptr;
    ItemCategory category_;
    StageNo stageNo_ = 1;
    int itemNo_ = common::kDefaultItem;
    /// What was shown is what is charged, even if a sale has begun or ended since.
    shop::Price price_;
};

using ShopConfirmDialogReader = common::LayoutReader<ShopConfirmDialog>;
using ShopConfirmDialogCreator = common::LayoutCreator<ShopConfirmDialog>;
