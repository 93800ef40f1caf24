/*
 * Serves random bits from arc4random, or from a replacement while one is set, and reduces them to
 * a range.
 */
#include "engine/platform/Chance.h"

#include <cstdlib>

namespace engine {
namespace {

std::function<std::uint32_t()> scriptedChance;

}  // namespace

std::uint32_t randomBits() { return scriptedChance ? scriptedChance() : arc4random(); }

int randomBelow(int n) { return n > 0 ? static_cast<int>(randomBits() % n) : 0; }

void setChance(std::function<std::uint32_t()> chance) { scriptedChance = std::move(chance); }

}  // namespace engine
