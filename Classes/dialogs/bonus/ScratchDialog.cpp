/*
 * Deals the prizes of a scratch card onto its pictures and lets one cover be scratched. Each
 * picture carries its own prize, so no separate table is kept. A cover and its picture share a
 * number, by which the tap finds the prize.
 */
#include "Classes/dialogs/bonus/ScratchDialog.h"

#include "Classes/dialogs/bonus/ScratchRules.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"

using namespace engine;
using namespace common;

namespace {

// A picture's tag is the number of gold butterflies that it hides.

void setPrize(Sprite& picture, Prize prize) {
    const bool gold = prize.kind == ButterflyKind::Gold;
    // An ordinary prize gets tag 0, which `prizeOf` turns back into `kPlainPrize`. A gold prize
    // must therefore have a count other than 0.
    picture.setTag(gold ? prize.count : 0);
    picture.setPicture(gold ? "scratch_item02.png" : "scratch_item01.png");
    picture.child<Sprite>("count").setPicture(format("scratch_%d.png", prize.count));
}

Prize prizeOf(const Sprite& picture) {
    return picture.tag() == 0 ? scratch::kPlainPrize : Prize{ButterflyKind::Gold, picture.tag()};
}

}  // namespace

void ScratchDialog::onEnter() {
    BonusGame::onEnter();
    // The layout sets the size of the card. It needs a button in "grayBtns" for each number from 1
    // to this count.
    const int count = panel().child("pictures").childCount();
    const scratch::GoldPlaces places = scratch::drawGoldPlaces(count);
    for (int i = 1; i <= count; ++i) {
        const std::string number = std::to_string(i);
        setPrize(picture(number), scratch::prizeAt(i, places));
        bind(panel().child("grayBtns").child<Button>(number), &ScratchDialog::onButton);
    }
    log("金10:%d, 金1:%d, 金1:%d", places[0], places[1], places[2]);
}

void ScratchDialog::onButton(Button& cover) {
    // Lets only the first scratch through, so one card pays one prize.
    if (std::exchange(scratched_, true)) return;
    trace("onButton");
    const Prize prize = prizeOf(picture(cover.name()));
    win(prize);
    // The notice follows about 1.6 s after the tap: 0.3 s of fading, then 1.3 s to look at the
    // prize.
    cover.runAction(act::sequence(act::fadeTo(0.3f, 0), act::delay(1.3f), act::hide(),
                                  act::call([this, prize] { leaveFor(prize); })));
}

Sprite& ScratchDialog::picture(const std::string& number) const {
    return panel().child("pictures").child<Sprite>("picture" + number);
}
