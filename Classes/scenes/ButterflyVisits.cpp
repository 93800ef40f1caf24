/*
 * Turns the time since the last catch into a starting count and the wait for the next butterfly.
 */
#include "Classes/scenes/ButterflyVisits.h"

#include <cmath>

FirstButterflies firstButterflies(std::int64_t secondsSinceCatch, int leftBehind, float interval, int max) {
    FirstButterflies first{.nextVisit = interval};
    for (int i = 1; i <= max; ++i) {
        const float dueIn = i * interval - static_cast<float>(secondsSinceCatch);
        // With interval 10, 25 seconds gone and none left behind, two are counted and the third is
        // due in 5.
        const float wholeSeconds = std::trunc(dueIn);
        if (dueIn <= 0 || i <= leftBehind) {
            ++first.count;
        } else if (wholeSeconds > 0 && wholeSeconds <= interval) {
            first.nextVisit = wholeSeconds;
        }
    }
    return first;
}
