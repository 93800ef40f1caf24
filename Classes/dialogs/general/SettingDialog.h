#pragma once

#include "Classes/common/HeldSheet.h"
#include "Classes/dialogs/Dialog.h"

/// The switches for music and sound effects, the credits, and the way to the game's page in the store.
class SettingDialog : public Dialog<SettingDialog> {
public:
    SettingDialog() : Dialog({.interstitial = Interstitial::AfterTutorial, .backdrop = Backdrop::Light}) {}

    void onEnter() override;

private:
    void setBgmSe();
    void showCredits(bool shown);
    void switchMusic();
    void switchSoundEffects();
    void onButton(engine::Button& sender);
    void onClose();

    common::HeldSheet sheet_{"res/setting.plist"};
    engine::Node* settings_ = nullptr;
    engine::Sprite* credits_ = nullptr;
};

using SettingDialogReader = common::LayoutReader<SettingDialog>;
using SettingDialogCreator = common::LayoutCreator<SettingDialog>;
