#pragma once

#include "Classes/dialogs/Dialog.h"

/// The main menu. Each of its six buttons opens another dialog, to which the menu then gives way.
class MenuDialog : public Dialog<MenuDialog> {
public:
    MenuDialog() : Dialog({.interstitial = Interstitial::AfterTutorial}) {}

    bool init() override;
    void onEnter() override;

private:
    void menuTouchEvent(engine::Button& sender);
    void onClose();
};

using MenuDialogReader = common::LayoutReader<MenuDialog>;
using MenuDialogCreator = common::LayoutCreator<MenuDialog>;
