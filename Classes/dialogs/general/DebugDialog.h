#pragma once

#include "Classes/dialogs/Dialog.h"

/// The developer panel, for trying the rules by hand: the weekday, the balances, two shortcuts and a fresh
/// start. Its button in the status layer is hidden.
class DebugDialog : public Dialog<DebugDialog> {
public:
    DebugDialog() : Dialog({.sound = sound::kFlyer}) {}

    void onEnter() override;

private:
    /// Dims the button of the weekday in force.
    void setWeekBtn();
    void onWeekButton(engine::Button& sender);
    void onPointAdd();
    void onPointReset();
    void onMoneyAdd();
    void onMoneyReset();
    void onMovieSwitch(engine::Button& sender);
    void onZoomTapSwitch(engine::Button& sender);
    void onGameReset();

    engine::Node* weeks_ = nullptr;
};

using DebugDialogReader = common::LayoutReader<DebugDialog>;
using DebugDialogCreator = common::LayoutCreator<DebugDialog>;
