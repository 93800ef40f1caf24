/*
 * Stands between the stage list and the item list, with the stage handed over before onEnter
 * builds the tiles from it. Two callbacks let the item list above hide this dialog or bring its
 * back button back.
 */
#pragma once

#include "Classes/dialogs/Dialog.h"

/// The shop's categories for one stage, with arrows to the neighbouring stages.
class ShopCategoryListDialog : public Dialog<ShopCategoryListDialog> {
public:
    ShopCategoryListDialog() : Dialog({.backdrop = Backdrop::None}) {}

    void setArguments(StageNo stageNo) { stageNo_ = stageNo; }
    void onEnter() override;

private:
    void iconTouchEvent(int categoryNo);
    void menuTouchEvent(engine::Button& sender);
    void onClose(engine::Button& sender);
    void listPageCloseCallback() { hide(); }
    void listPageBackCallback() { backButton_->setVisible(true); }

    // Looked up in onEnter; onClose compares the sender with it to tell back from close.
    engine::Button* backButton_ = nullptr;
    StageNo stageNo_ = 1;
};

using ShopCategoryListDialogReader = common::LayoutReader<ShopCategoryListDialog>;
using ShopCategoryListDialogCreator = common::LayoutCreator<ShopCategoryListDialog>;
