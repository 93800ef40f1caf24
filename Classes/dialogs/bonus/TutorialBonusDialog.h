#pragma once

#include "Classes/dialogs/Dialog.h"
#include "Classes/dialogs/bonus/Prize.h"

/// Announces the gift for finishing the tutorial, which the opener has already paid.
class TutorialBonusDialog : public Dialog<TutorialBonusDialog> {
public:
    static constexpr Prize kGift{ButterflyKind::Gold, 5};

    void onEnter() override;
};

using TutorialBonusDialogReader = common::LayoutReader<TutorialBonusDialog>;
using TutorialBonusDialogCreator = common::LayoutCreator<TutorialBonusDialog>;
