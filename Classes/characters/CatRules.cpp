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

int pawTapValue() {
    const bool afterVideo = Common::getNowTime() < saved::kMovieInsentiveTapDouble.get();
    return (Common::isBonusTap() ? 2 : 1) * (afterVideo ? 2 : 1);
}

Closeness closenessAfter(int taps) {
    for (int marks = 0; marks < Closeness::kLevels; ++marks) {
        const int from = Common::getPicBookOpenTotalTapCount(marks);
        const int to = Common::getPicBookOpenTotalTapCount(marks + 1);
        if (taps <= to) return {marks, percentOf(taps - from, to - from)};
    }
    return {Closeness::kLevels, percentOf(taps, Common::getPicBookOpenTotalTapCount(Closeness::kLevels))};
}

}  // namespace cats
