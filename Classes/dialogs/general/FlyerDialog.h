#pragma once

#include "Classes/dialogs/Dialog.h"

/// The flyer that shows what each weekday brings. Its box keeps it from opening by itself again today.
class FlyerDialog : public Dialog<FlyerDialog> {
public:
    FlyerDialog() : Dialog({.sound = sound::kFlyer}) {}

    void onEnter() override;

private:
    void onHideCheck();
    void onClose();

    engine::Sprite* hideTick_ = nullptr;
};

using FlyerDialogReader = common::LayoutReader<FlyerDialog>;
using FlyerDialogCreator = common::LayoutCreator<FlyerDialog>;
