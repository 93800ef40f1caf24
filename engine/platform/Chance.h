#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The one source of chance in the game.
std::uint32_t randomBits();
/// One of 0 to n - 1, as randomBits() % n; 0 when n is not positive.
int randomBelow(int n);
/// Replaces the source of randomBits(); an empty function restores real chance.
void setChance(std::function<std::uint32_t()> chance);

}  // namespace engine
