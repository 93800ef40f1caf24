/*
 * Turns random strip positions into a line of symbols and judges that line: a prize, a second try
 * for one lane, or nothing. The functions keep no state, so the caller carries the positions and
 * the re-spin from one call to the next.
 */
#include "Classes/dialogs/bonus/SlotRules.h"

#include <algorithm>

#include "Classes/common/Common.h"
#include "engine/platform/Chance.h"

using namespace engine;
using namespace common;

namespace slot {

namespace {

constexpr int kJackpotSymbol = 9;
constexpr Prize kJackpot{ButterflyKind::Gold, 10};
constexpr Prize kPlainPrize{ButterflyKind::Normal, 100};

constexpr int kSecondChancePercent = 80;
constexpr int kRespinWinPercent = 50;

int stepFrom(int position, bool up) { return Common::getNextNumber(position, kSymbols - 1, 0, up, true); }

// The strips hold each symbol from 1 to 9 exactly once, so the search finds one position: symbol 9
// in lane 1 is at 1. A symbol outside that range would give 9, one past the strip.
Respin respinTo(int lane, int symbol) {
    const Strip& strip = kStrips[lane];
    return {lane, static_cast<int>(std::ranges::find(strip, symbol) - strip.begin())};
}

}  // namespace

int nextPosition(int position) { return stepFrom(position, true); }

int getPrevNo(int position, const Strip& strip) { return strip[stepFrom(position, false)]; }

int getNextNo(int position, const Strip& strip) { return strip[nextPosition(position)]; }

Line lineAt(const Positions& positions) {
    return {kStrips[0][positions[0]], kStrips[1][positions[1]], kStrips[2][positions[2]]};
}

std::optional<Prize> prizeFor(const Line& line) {
    if (line[0] != line[1] || line[1] != line[2]) return std::nullopt;
    return line[0] == kJackpotSymbol ? kJackpot : kPlainPrize;
}

// Meant for a line without a prize: three equal symbols would pass the first test and re-spin lane
// 2. The line {9, 4, 9} gives lane 1 and target 1.
std::optional<Respin> respinFor(const Line& line) {
    if (line[0] == line[1]) return respinTo(2, line[0]);
    if (line[0] == line[2]) return respinTo(1, line[0]);
    if (line[1] == line[2]) return respinTo(0, line[1]);
    return std::nullopt;
}

Positions drawPositions() { return {randomBelow(kSymbols), randomBelow(kSymbols), randomBelow(kSymbols)}; }

bool drawSecondChance() { return Common::execProbability(kSecondChancePercent); }

// With no symbol twice on a strip, the position just past the target shows a different symbol, so
// a miss can't complete the line.
int drawLanding(const Respin& respin) {
    return Common::execProbability(kRespinWinPercent) ? respin.target : nextPosition(respin.target);
}

}  // namespace slot
