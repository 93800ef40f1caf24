#include "Classes/dialogs/bonus/BonusGame.h"

#include <map>

#include "Classes/common/DataManager.h"
#include "Classes/common/Sounds.h"

using namespace engine;
using namespace common;

namespace {

// A closed game lives to the end of its frame, in which the countdown may open another of its kind.
std::map<std::string_view, int> sheetUsers;

}  // namespace

BonusFrame::~BonusFrame() {
    if (--sheetUsers[sheet_] == 0) frames::removeSheet(sheet_);
}

bool BonusFrame::init() {
    ++sheetUsers[sheet_];
    if (!DialogFrame::init()) return false;
    frames::addSheet(sheet_);
    return true;
}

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
