#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace engine {

/// Seconds since the epoch. The game reads the time of day nowhere else.
std::int64_t now();
/// Replaces the source of now(); an empty function restores the real clock.
void setClock(std::function<std::int64_t()> clock);

/// A moment as a date and time in the player's time zone.
std::tm localTime(std::int64_t seconds = now());

}  // namespace engine
