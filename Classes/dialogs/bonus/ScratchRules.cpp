/*
 * Draws which pictures hide the gold prizes and tells the prize under a given picture.
 */
#include "Classes/dialogs/bonus/ScratchRules.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/base/Error.h"
#include "engine/platform/Chance.h"

using namespace engine;

namespace scratch {

GoldPlaces drawGoldPlaces(int pictureCount) {
    if (pictureCount < std::ssize(kGoldPrizes)) throw DataError("the scratch card has too few \"pictures\"");
    std::vector<int> free(pictureCount);
    std::iota(free.begin(), free.end(), 1);
    GoldPlaces places{};
    for (int& place : places) {
        place = free[randomBelow(static_cast<int>(free.size()))];
        // Taking the number out keeps two gold prizes from sharing a picture.
        std::erase(free, place);
    }
    return places;
}

// A place and its prize share an index: with places {4, 2, 6}, picture 4 hides 10 gold, picture 2
// hides 1, and picture 5 the plain prize.
Prize prizeAt(int picture, const GoldPlaces& places) {
    const auto place = std::ranges::find(places, picture);
    return place == places.end() ? kPlainPrize : kGoldPrizes[place - places.begin()];
}

}  // namespace scratch
