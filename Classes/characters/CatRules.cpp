/*
 * Works out a cat's standing from its table entry and the counts that DataManager saves, and keeps
 * no state of its own. The two closeness functions walk the picture-book thresholds upward and
 * stop at the first one not yet passed. closenessAtRest builds on the result for views and only
 * changes how a just completed level is shown.
 */
#include "Classes/characters/CatRules.h"

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"

using namespace engine;
using namespace common;

namespace cats {
namespace {

constexpr int kReturnTaps = 50;

float percentOf(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole) * 100; }

}  // namespace

int tapsToUnlock(const CharaInfo& charaInfo) {
    return DataManager::getInstance()->getNeedTapCountRemaining(charaInfo.at("id").asInt(),
                                                                charaInfo.at("needTap").asInt());
}

int tapsToReturn(CharaId id) {
    return leftAfter(kReturnTaps, DataManager::getInstance()->getLeaveHomeNeedTap(id));
}

bool isAtHome(const CharaInfo& charaInfo) {
    return tapsToUnlock(charaInfo) == 0 &&
           !DataManager::getInstance()->isLeavingHome(charaInfo.at("id").asInt());
}

int daysOfFood(const CharaInfo& charaInfo) {
    return DataManager::getInstance()->getCurrentFoodStatus(charaInfo.at("id").asInt(),
                                                            Common::foodMax(charaInfo));
}

int pawTapValue() { return (Common::isBonusTap() ? 2 : 1) * (Common::isTapDouble() ? 2 : 1); }

Closeness closenessAfter(int taps) {
    for (int level = 0; level < kPicBookLevels; ++level) {
        const int from = Common::getPicBookOpenTotalTapCount(level);
        const int to = Common::getPicBookOpenTotalTapCount(level + 1);
        // A threshold belongs to the level that it ends. With thresholds 0, 10 and 30, 10 taps
        // give level 0 at 100 percent, which completesLevel() relies on, and 11 taps give level 1
        // at 5 percent.
        if (taps <= to) return {level, percentOf(taps - from, to - from)};
    }
    return {kPicBookLevels, percentOf(taps, Common::getPicBookOpenTotalTapCount(kPicBookLevels))};
}

Closeness closenessAfterViews(int views) {
    for (int level = 0; level < kPicBookLevels; ++level) {
        const int from = Common::getPicBookOpenTotalMovieCount(level);
        const int to = Common::getPicBookOpenTotalMovieCount(level + 1);
        // A count below the level's start is raised to it, so the gauge never goes negative.
        if (views <= to) return {level, (std::max(views, from) - from) * 100.0f / (to - from)};
    }
    return {kPicBookLevels, 100};
}

Closeness closenessAtRest(int views) {
    const Closeness reached = closenessAfterViews(views);
    if (!reached.completesLevel()) return reached;
    const int next = reached.level + 1;
    // The last level has no successor to show empty, so it stays at 100.
    return {next, next == kPicBookLevels ? 100.0f : 0.0f};
}

}  // namespace cats
