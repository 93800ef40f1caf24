#include "Classes/dialogs/general/SettingDialog.h"

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Sounds.h"

using namespace engine;
using namespace common;

namespace {

constexpr int kBackdropOpacity = 100;

}  // namespace

void SettingDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    settings_ = &panel.child("settings");
    credits_ = &panel.child<Sprite>("imgCredit");
    bind(panel.child<Button>("btnClose"), &SettingDialog::onClose);
    for (const char* name : {"btnBgm", "btnSe", "btnCredit", "btnReview"}) {
        bind(settings_->child<Button>(name), &SettingDialog::onButton);
    }
}

void SettingDialog::onEnterTransitionDidFinish() {
    Dialog::onEnterTransitionDidFinish();
    backdrop().setOpacity(kBackdropOpacity);
    setBgmSe();
}

void SettingDialog::setBgmSe() {
    const auto* data = DataManager::getInstance();
    settings_->child("btnBgm").child("imgOff").setVisible(!data->isBgmEnable());
    settings_->child("btnSe").child("imgOff").setVisible(!data->isSeEnable());
}

void SettingDialog::showCredits(bool shown) {
    settings_->setVisible(!shown);
    credits_->setVisible(shown);
}

void SettingDialog::switchMusic() {
    auto* data = DataManager::getInstance();
    const bool on = !data->isBgmEnable();
    if (!on) Sounds::stopBgm();
    data->setBgmEnable(on);
    if (on) Sounds::playBgm(Common::isHorror() ? sound::kHorrorTune : sound::kMainTune, true);
    setBgmSe();
}

void SettingDialog::switchSoundEffects() {
    auto* data = DataManager::getInstance();
    data->setSeEnable(!data->isSeEnable());
    setBgmSe();
}

void SettingDialog::onButton(Button& sender) {
    trace("onButton");
    // Before the click, which is thus heard when the effects come on and not when they go off.
    if (sender.name() == "btnSe") switchSoundEffects();
    Sounds::playSE(sound::kConfirm);
    if (sender.name() == "btnBgm") switchMusic();
    if (sender.name() == "btnCredit") showCredits(true);
    if (sender.name() == "btnReview") Common::reviewJump();
}

void SettingDialog::onClose() {
    trace("onClose");
    if (!credits_->isVisible()) return close();
    showCredits(false);
    Sounds::playSE(sound::kClose);
}
