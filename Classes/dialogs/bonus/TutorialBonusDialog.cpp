/*
 * Takes both the number in the message and the kind of butterfly from kGift, so the two agree;
 * nothing is paid out here.
 */
#include "Classes/dialogs/bonus/TutorialBonusDialog.h"

#include "Classes/common/Labels.h"
#include "engine/base/Text.h"

using namespace engine;
using namespace common;

void TutorialBonusDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    hangingLabelFromPlaceholder(panel.child<Label>("textMessage"),
                                format("获得了\n%d只金蝴蝶！", kGift.count));
    flutter(panel.child<Sprite>("imgButterfly"), kGift.kind);
    bind(panel.child<Button>("btnClose"), &TutorialBonusDialog::onClose);
}
