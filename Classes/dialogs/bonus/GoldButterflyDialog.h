/*
 * Declares the reward notice, which keeps its kind and count from `setArguments` until `onEnter`
 * shows them.
 */
#pragma once

#include "Classes/characters/ButterflyKind.h"
#include "Classes/dialogs/Dialog.h"

/// Announces a reward of butterflies that the opener has already paid.
class GoldButterflyDialog : public Dialog<GoldButterflyDialog> {
public:
    GoldButterflyDialog() : Dialog({.sound = sound::kDialog}) {}

    void setArguments(ButterflyKind kind, int count);
    void onEnter() override;

private:
    // Without `setArguments` the notice would announce 0 ordinary butterflies.
    ButterflyKind kind_ = ButterflyKind::Normal;
    int count_ = 0;
};

using GoldButterflyDialogReader = common::LayoutReader<GoldButterflyDialog>;
using GoldButterflyDialogCreator = common::LayoutCreator<GoldButterflyDialog>;
