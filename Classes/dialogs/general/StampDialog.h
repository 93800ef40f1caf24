#pragma once

#include "Classes/common/HeldSheet.h"
#include "Classes/dialogs/Dialog.h"

/// Shows six of the game's animated stickers, and leads to the shop that sells them.
class StampDialog : public Dialog<StampDialog> {
public:
    void onEnter() override;

private:
    void goTouchEvent();

    common::HeldSheet sheet_{"res/stamp.plist"};
};

using StampDialogReader = common::LayoutReader<StampDialog>;
using StampDialogCreator = common::LayoutCreator<StampDialog>;
