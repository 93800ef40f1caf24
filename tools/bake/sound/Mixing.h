#pragma once

#include "tools/bake/sound/Synth.h"

namespace bake {

/// Adds `sound` to `mix` from sample `start` on, making `mix` longer where it must.
void mixInto(Samples& mix, const Samples& sound, size_t start, double gain);

/// The sound with the echo of a room; `amount` is the echo's level, from 0 to 1.
Samples inRoom(const Samples& dry, double amount);

/// Cuts the sound to `length` and lets what rang on beyond that ring into its start.
Samples looped(Samples sound, size_t length);

/// Drops the end that nobody can hear.
Samples trimmed(Samples sound);

/// Brings the loudest stretch to `decibels` below full scale, or less where a peak would clip, and takes
/// the corners off both ends so that starting, stopping and looping make no click.
Samples levelled(Samples sound, double decibels);

}  // namespace bake
