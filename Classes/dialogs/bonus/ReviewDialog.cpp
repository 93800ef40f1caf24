/*
 * Asks for a review and pays for a yes as soon as the button is pressed, without waiting for
 * anything from the store.
 */
#include "Classes/dialogs/bonus/ReviewDialog.h"

#include "Classes/Varnix/Varnix.h"
#include "Classes/common/Common.h"
#include "Classes/common/Labels.h"
#include "Classes/common/Sounds.h"
#include "Classes/dialogs/bonus/Prize.h"

using namespace engine;
using namespace common;

namespace {

// The count is also written out in the first message, so the two must change together.
constexpr Prize kThanks{ButterflyKind::Gold, 10};
constexpr Vec2 kRequestOffset{0, -80};

}  // namespace

void ReviewDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    // Decides the wording alone. `onYes` pays the same for every release status.
    const bool namesReward = Varnix::getReleaseStatus() != Varnix::kPlainRelease;
    hangingLabelFromPlaceholder(panel.child<Label>("textMessage1"),
                                namesReward ? "现在评论\n能够得到金蝴蝶×10！" : "非常感谢宠爱猫咪们！");
    auto& request =
        hangingLabelFromPlaceholder(panel.child<Label>("textMessage2"), "可以的话\n请告诉我您的感想！");
    request.setPosition(request.position() + kRequestOffset);
    panel.child("textMessage3").setVisible(false);
    bind(panel.child<Button>("btnYes"), &ReviewDialog::onYes);
    bind(panel.child<Button>("btnClose"), &ReviewDialog::onClose);
}

void ReviewDialog::onYes() {
    trace("onYes");
    Sounds::playSE(sound::kConfirm);
    // Comes before the jump to the store, so the reward does not depend on the player's return.
    pay(kThanks);
    Common::reviewJump();
    hide();
}
