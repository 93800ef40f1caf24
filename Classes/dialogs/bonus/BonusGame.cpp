#include "Classes/dialogs/bonus/BonusGame.h"

#include "Classes/common/DataManager.h"
#include "Classes/common/Sounds.h"

using namespace engine;
using namespace common;

void BonusFrame::onEnter() {
    DialogFrame::onEnter();
    setName(kBonusDialogName);
    closeButton().setVisible(false);
    bind(closeButton(), &BonusFrame::onClose);
}

void BonusFrame::win(Prize prize) {
    Sounds::playVoice(sound::kCheer);
    Sounds::playSE(sound::kGood);
    pay(prize);
}

void BonusFrame::leaveFor(Prize prize) {
    // In this order the stack of dialogs is never empty, and the cats stay still.
    announce(prize);
    hide();
}

void BonusFrame::onClose() {
    traceCall(typeid(*this), "onClose");
    DataManager::getInstance()->setLastBonusTime();
    close();
}
