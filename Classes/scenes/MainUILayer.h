#pragma once

#include "Classes/common/Layouts.h"
#include "engine/ui/Button.h"

/// The status layer of the play scene: the balances, the buttons to the menu, to sharing and to the other
/// stages, and the countdowns of the bonus games and of the doubled taps.
class MainUILayer : public common::TracedLayer<MainUILayer> {
public:
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    void setStageButtonsEnabled(bool enabled);
    void showBadge();
    /// Runs every second.
    void updateBonusCountDown(float);

    void menuTouchEvent();
    void shareTouchEvent();
    void appBonusTouchEvent();
    void leftTouchEvent();
    void rightTouchEvent();
    void debugTouchEvent();

private:
    /// A panel with two digits.
    struct Countdown {
        void setSeconds(int seconds) const;

        engine::Node* panel = nullptr;
        engine::Sprite* tens = nullptr;
        engine::Sprite* ones = nullptr;
        const char* digitFrame = nullptr;
    };

    Countdown findCountdown(std::string_view panel, std::string_view tens, std::string_view ones,
                            const char* digitFrame) const;
    void countDownDoubling(int secondsLeft);
    void countDownBonus();
    void switchStage(bool up);

    Countdown bonus_;
    Countdown doubling_;
};

using MainUILayerReader = common::LayoutReader<MainUILayer>;
using MainUILayerCreator = common::LayoutCreator<MainUILayer>;
