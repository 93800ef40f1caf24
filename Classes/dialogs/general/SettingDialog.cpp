/*
 * Switches one panel between two views, the settings and the credits, and passes the player's
 * choices on to DataManager and Sounds. The switches keep no state of their own: after each change
 * setBgmSe redraws both "off" marks from what DataManager holds. Four buttons share onButton,
 * which tells them apart by name.
 */
#include "Classes/dialogs/general/SettingDialog.h"

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Sounds.h"

using namespace engine;
using namespace common;

void SettingDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    settings_ = &panel.child("settings");
    credits_ = &panel.child<Sprite>("imgCredit");
    bind(panel.child<Button>("btnClose"), &SettingDialog::onClose);
    for (const char* name : {"btnBgm", "btnSe", "btnCredit", "btnReview"}) {
        bind(settings_->child<Button>(name), &SettingDialog::onButton);
    }
    setBgmSe();
}

void SettingDialog::setBgmSe() {
    const DataManager& data = *DataManager::getInstance();
    settings_->child("btnBgm").child("imgOff").setVisible(!data.isBgmEnable());
    settings_->child("btnSe").child("imgOff").setVisible(!data.isSeEnable());
}

void SettingDialog::showCredits(bool shown) {
    settings_->setVisible(!shown);
    credits_->setVisible(shown);
}

void SettingDialog::switchMusic() {
    DataManager& data = *DataManager::getInstance();
    const bool on = !data.isBgmEnable();
    // Music is stopped before the setting goes off and started after it has come on, so both calls
    // are made while music counts as enabled.
    if (!on) Sounds::stopBgm();
    Sounds::playSE(sound::kConfirm);
    data.setBgmEnable(on);
    if (on) Sounds::playBgm(Common::isHorror() ? sound::kHorrorTune : sound::kMainTune, true);
    setBgmSe();
}

void SettingDialog::switchSoundEffects() {
    DataManager& data = *DataManager::getInstance();
    data.setSeEnable(!data.isSeEnable());
    // Read again after the change: switching effects on is confirmed by a sound, switching them
    // off is silent.
    if (data.isSeEnable()) Sounds::playSE(sound::kConfirm);
    setBgmSe();
}

void SettingDialog::onButton(Button& sender) {
    trace("onButton");
    if (sender.name() == "btnBgm") return switchMusic();
    if (sender.name() == "btnSe") return switchSoundEffects();
    Sounds::playSE(sound::kConfirm);
    if (sender.name() == "btnCredit") {
        showCredits(true);
    } else {
        Common::reviewJump();
    }
}

void SettingDialog::onClose() {
    trace("onClose");
    // With the credits open, the close button leads back to the settings, and it takes a second
    // press to leave the dialog.
    if (credits_->isVisible()) {
        showCredits(false);
    } else {
        hide();
    }
    Sounds::playSE(sound::kClose);
}
