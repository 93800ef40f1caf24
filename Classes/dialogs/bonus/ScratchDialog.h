#pragma once

#include "Classes/common/HeldSheet.h"
#include "Classes/dialogs/bonus/BonusGame.h"

/// A bonus game: a card of covered prizes, of which the player scratches one free. It cannot be lost.
class ScratchDialog : public BonusGame<ScratchDialog> {
public:
    void onEnter() override;

private:
    void onButton(engine::Button& cover);
    engine::Sprite& picture(const std::string& number) const;

    common::HeldSheet sheet_{"res/scratch.plist"};
    bool scratched_ = false;
};

using ScratchDialogReader = common::LayoutReader<ScratchDialog>;
using ScratchDialogCreator = common::LayoutCreator<ScratchDialog>;
