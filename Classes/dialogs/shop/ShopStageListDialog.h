#pragma once

#include "Classes/common/HeldSheet.h"
#include "Classes/common/Sheets.h"
#include "Classes/dialogs/Dialog.h"

/// The door of the shop: asks which stage to shop for, and marks those that are cheaper today. It stays open
/// beneath the lists that follow.
class ShopStageListDialog : public Dialog<ShopStageListDialog> {
public:
    ShopStageListDialog() : Dialog({.interstitial = Interstitial::AfterTutorial}) {}

    void onEnter() override;

private:
    void showSales(engine::Node& page);
    void iconTouchEvent(engine::Button& sender);
    void menuTouchEvent(engine::Button& sender);
    void onClose();
    void listPageCloseCallback() { hide(); }

    common::HeldSheet likes_{sheet::kPicBookLikes};
    bool stageButtonsEnabled_ = true;
};

using ShopStageListDialogReader = common::LayoutReader<ShopStageListDialog>;
using ShopStageListDialogCreator = common::LayoutCreator<ShopStageListDialog>;
