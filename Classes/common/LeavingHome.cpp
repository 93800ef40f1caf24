/*
 * Decides which cats run away from hunger and records it in the save, at most once for each day
 * flag. Candidates are gathered by id, put in the order in which they were unlocked, and cut to
 * one cat for each day since the last play. A check that finds no hungry cat leaves the flag
 * unset, so a later check can still find one.
 */
#include <algorithm>

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "engine/base/Log.h"

using namespace engine;

namespace common {
namespace {

std::vector<CharaId> hungryCatsAtHome(const DataManager& data) {
    std::vector<CharaId> ids;
    for (CharaId id = 1; id <= Common::lastCharaId(); ++id) {
        if (isMovieCharacter(id)) continue;
        const int foodMax = Common::foodMax(Common::getInstance()->charaInfoMap.at(id).asMap());
        const bool atHome = data.getCharacterOpenTime(id) > 0 && !data.isLeavingHome(id);
        if (atHome && data.getLeaveHomeRemainingTime(id, foodMax) == 0) ids.push_back(id);
    }
    return ids;
}

/// Every day begun counts, and there is always one.
std::size_t daysAway() {
    const std::int64_t seconds = saturatingSub64(Common::getNowTime(), saved::kLastPlayingGame.get());
    // One second over a day gives 1 + 1 = 2. A clock set back gives a negative count, which max()
    // lifts to 1.
    return std::max<std::int64_t>(seconds / kSecondsPerDay + (seconds % kSecondsPerDay > 0), 1);
}

}  // namespace

std::vector<CharaId> Common::checkLeavingHome() {
    log("家出チェック!!!");
    DataManager& data = *DataManager::getInstance();
    if (data.isDayLeavingHome(0)) return {};
    std::vector<CharaId> leaving = hungryCatsAtHome(data);
    if (leaving.empty()) return {};

    data.setDayLeavingHome(0, true);
    // The cats unlocked first leave first; the stable sort keeps id order among equal times.
    std::ranges::stable_sort(leaving, {}, [&](CharaId id) { return data.getCharacterOpenTime(id); });
    log("家で総数:%zu", leaving.size());
    leaving.resize(std::min(leaving.size(), daysAway()));
    for (const CharaId id : leaving) {
        log("家で候補のキャラID:%d 開放時間:%lld", id, static_cast<long long>(data.getCharacterOpenTime(id)));
        data.setIsLeavingHome(id, true);
        data.setLeaveHomeNeedTap(id, 0);
    }
    return leaving;
}

}  // namespace common
