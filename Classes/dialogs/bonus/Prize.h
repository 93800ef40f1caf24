#pragma once

#include "Classes/characters/ButterflyKind.h"

/// A number of butterflies that the player has won.
struct Prize {
    ButterflyKind kind = ButterflyKind::Normal;
    int count = 0;

    bool operator==(const Prize&) const = default;
};

/// Adds the prize to its balance, and has the balances on screen redrawn.
void pay(Prize prize);
/// Opens the reward notice for a prize that is already paid.
void announce(Prize prize);
