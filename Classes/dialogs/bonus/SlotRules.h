#pragma once

#include <array>
#include <optional>

#include "Classes/dialogs/bonus/Prize.h"

/// The reels, odds and prizes of the slot machine. Lanes and positions count from 0, symbols from 1.
namespace slot {

constexpr int kLanes = 3;
constexpr int kSymbols = 9;

using Strip = std::array<int, kSymbols>;
constexpr std::array<Strip, kLanes> kStrips{{{1, 2, 3, 4, 5, 6, 7, 8, 9},  //
                                             {2, 9, 3, 8, 7, 1, 4, 6, 5},
                                             {2, 8, 3, 6, 4, 7, 9, 5, 1}}};

/// For each lane, the position of its strip that is in the middle row.
using Positions = std::array<int, kLanes>;
/// The symbols in the middle row.
using Line = std::array<int, kLanes>;

/// A second try for the one lane that spoils a pair; at `target` it would complete it.
struct Respin {
    int lane = 0;
    int target = 0;
};

int nextPosition(int position);
// The symbols on either side of a position. A strip is a ring.
int getPrevNo(int position, const Strip& strip);
int getNextNo(int position, const Strip& strip);

Line lineAt(const Positions& positions);
/// Nothing unless the three symbols are the same.
std::optional<Prize> prizeFor(const Line& line);
/// Nothing when the three symbols all differ.
std::optional<Respin> respinFor(const Line& line);

Positions drawPositions();
/// Whether a miss is looked at again for a pair.
bool drawSecondChance();
/// Where a re-spin stops: on its target half the time, otherwise just past it.
int drawLanding(const Respin& respin);

}  // namespace slot
