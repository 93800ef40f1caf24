/*
 * Holds the stage number from setArguments until onEnter, which reads it for the sheets, the title
 * and the grid, so the arguments must be set first.
 */
#pragma once

#include "Classes/dialogs/Dialog.h"

/// The first step of the makeover: the categories of one stage.
class ItemCategoryListDialog : public Dialog<ItemCategoryListDialog> {
public:
    ItemCategoryListDialog() : Dialog({.interstitial = Interstitial::AfterTutorial}) {}

    void setArguments(StageNo stageNo) { stageNo_ = stageNo; }
    void onEnter() override;

private:
    void iconTouchEvent(int categoryNo);
    void onClose();
    // Runs when the list above is closed, not when the player merely steps back from it.
    void listPageCloseCallback() { hide(); }

    StageNo stageNo_ = 1;
};

using ItemCategoryListDialogReader = common::LayoutReader<ItemCategoryListDialog>;
using ItemCategoryListDialogCreator = common::LayoutCreator<ItemCategoryListDialog>;
