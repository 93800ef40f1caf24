#pragma once

#include "Classes/common/HeldSheet.h"
#include "Classes/dialogs/Dialog.h"
#include "engine/ui/PageView.h"

/// The help book: a list of topics, and a page that explains each. The arrows turn whichever is shown.
class HowToDialog : public Dialog<HowToDialog> {
public:
    HowToDialog() : Dialog({.interstitial = Interstitial::AfterTutorial}) {}

    void onEnter() override;

private:
    void menuTouchEvent(engine::Button& arrow);
    void iconTouchEvent(engine::Button& icon, engine::TouchEventType type);
    void backTouchEvent();
    void onClose();
    void showDetail(bool shown);

    engine::PageView* list_ = nullptr;
    engine::PageView* detail_ = nullptr;
    engine::Button* back_ = nullptr;
    common::HeldSheet sheet_{"res/how_to.plist"};
};

using HowToDialogReader = common::LayoutReader<HowToDialog>;
using HowToDialogCreator = common::LayoutCreator<HowToDialog>;
