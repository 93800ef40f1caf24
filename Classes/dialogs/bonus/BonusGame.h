#pragma once

#include "Classes/dialogs/Dialog.h"
#include "Classes/dialogs/bonus/Prize.h"

/// What the slot machine, the quiz and the scratch card have in common: the name that the countdown knows
/// them by, a close button that starts hidden, and the way a game is won.
class BonusFrame : public DialogFrame {
public:
    void onEnter() override;

    engine::Sprite& panel() const { return child<engine::Sprite>("imgDialog"); }

protected:
    BonusFrame() { opening_ = {.sound = sound::kDialog, .interstitial = Interstitial::Always}; }

    /// Cheers and pays at once, so that the prize is safe whatever happens during the animation.
    static void win(Prize prize);
    /// Makes way for the reward notice.
    void leaveFor(Prize prize);
    void showCloseButton() { closeButton().setVisible(true); }

private:
    engine::Button& closeButton() const { return panel().child<engine::Button>("btnClose"); }
    void onClose();
};

/// The base of a bonus game, in place of Dialog.
template <class Self>
class BonusGame : public common::TracedLayer<Self, BonusFrame> {};
