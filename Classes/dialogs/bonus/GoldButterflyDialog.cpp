/*
 * Fills in the reward notice as it enters: the kind of butterfly selects the animation, the title
 * and the wording, and the count goes into the message.
 */
#include "Classes/dialogs/bonus/GoldButterflyDialog.h"

#include "Classes/common/Labels.h"
#include "engine/base/Text.h"

using namespace engine;
using namespace common;

// Must come before `onEnter`, which reads both values once. A later call would not change the
// screen.
void GoldButterflyDialog::setArguments(ButterflyKind kind, int count) {
    kind_ = kind;
    count_ = count;
}

void GoldButterflyDialog::onEnter() {
    Dialog::onEnter();
    const bool gold = kind_ == ButterflyKind::Gold;
    auto& panel = child<Sprite>("imgDialog");
    bind(panel.child<Button>("btnClose"), &GoldButterflyDialog::onClose);
    flutter(panel.child<Sprite>("imgButterfly"), kind_);
    panel.child<Sprite>("imgTitle").setPicture(gold ? "tyoutyoget_text.png" : "tyoutyoget_text_00.png");
    hangingLabelFromPlaceholder(
        panel.child<Label>("textMessage"),
        format(gold ? "恭喜！\n获得了金蝴蝶✕%d！" : "恭喜！\n获得了蝴蝶✕%d！", count_));
}
