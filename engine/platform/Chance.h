#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The one source of chance in the game.
std::uint32_t randomBits();
/// One of 0 to n - 1, as randomBits() % n; 0 when n is not positive.
int randomBelow(int n);
/// One of `low` to `high`, both included.
inline int randomBetween(int low, int high) { return low + randomBelow(high - low + 1); }
/// Replaces the source of randomBits(); an empty function restores real chance.
void setChance(std::function<std::uint32_t()> chance);

}  // namespace engine
