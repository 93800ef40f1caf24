#pragma once

#include <array>

#include "Classes/dialogs/bonus/Prize.h"

/// What lies under the covers of a scratch card.
namespace scratch {

/// Each is under one picture of the card.
constexpr std::array<Prize, 3> kGoldPrizes{
    {{ButterflyKind::Gold, 10}, {ButterflyKind::Gold, 1}, {ButterflyKind::Gold, 1}}};
/// Under all the others.
constexpr Prize kPlainPrize{ButterflyKind::Normal, 100};

/// The numbers of the pictures, from 1, that hide the gold prizes.
using GoldPlaces = std::array<int, kGoldPrizes.size()>;

/// Throws DataError for a card with fewer pictures than gold prizes.
GoldPlaces drawGoldPlaces(int pictureCount);
Prize prizeAt(int picture, const GoldPlaces& places);

}  // namespace scratch
