#pragma once

#include <cstdint>

/// The butterflies that a stage starts with.
struct FirstButterflies {
    int count = 0;
    /// The seconds until one more comes, if there is room for it.
    float nextVisit = 0;
};

/// One has come for every `interval` since the last catch; `leftBehind` were there when the player went.
FirstButterflies firstButterflies(std::int64_t secondsSinceCatch, int leftBehind, float interval, int max);
