/*
 * Takes an item number and its category through setArguments, which has to come before onEnter,
 * since onEnter looks up the picture and the name with them.
 */
#pragma once

#include "Classes/dialogs/Dialog.h"
#include "Classes/dialogs/shop/ItemCategory.h"

/// Shows the item that has just been placed.
class ItemSetDialog : public Dialog<ItemSetDialog> {
public:
    ItemSetDialog() : Dialog({.backdrop = Backdrop::Light}) {}

    void setArguments(int itemNo, ItemCategory category);
    void onEnter() override;

private:
    void onButton();

    ItemCategory category_;
    int itemNo_ = common::kDefaultItem;
};

using ItemSetDialogReader = common::LayoutReader<ItemSetDialog>;
using ItemSetDialogCreator = common::LayoutCreator<ItemSetDialog>;
