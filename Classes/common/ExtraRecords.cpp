/*
 * Handles the records that take more than a plain read or write of one key: values that are
 * clamped, stamped with the clock or the day, or summed over the opponents. The battle and win
 * totals decide the gambler's rank, which is worked out afresh on each call and not stored.
 */
#include "Classes/common/ExtraRecords.h"

#include <algorithm>

#include "Classes/common/Common.h"
#include "engine/base/Log.h"
#include "engine/storage/PropertyList.h"

using namespace engine;

namespace common {
namespace {

constexpr int kMaxCloseness = 100;
constexpr int kLastOpponentId = 5;

// Adds up in 64 bits, since five large int records could overflow an int. The two count totals are
// cut back to int afterwards; the money total stays wide.
std::int64_t sumOverOpponents(const saved::Key<int, int>& key) {
    std::int64_t sum = 0;
    for (int id = 1; id <= kLastOpponentId; ++id) sum += key.get(id);
    return sum;
}

}  // namespace

bool ExtraRecords::isGrantDailyBonus() const {
    const std::string today = Common::dayKey();
    log("デイリーボーナス付与したかチェック:%s", saved::kDailyBonus.name(today).c_str());
    return saved::kDailyBonus.get(today);
}

void ExtraRecords::setGrantDailyBonus(bool value) { saved::kDailyBonus.set(Common::dayKey(), value); }

void ExtraRecords::setCloseness(int id, int value) {
    saved::kCloseness.set(id, std::clamp(value, 0, kMaxCloseness));
    log("角色:%d 亲密度:%d", id, getCloseness(id));
}

void ExtraRecords::setItemBuyTime(std::string_view item) {
    saved::kItemBuyTime.set(item, Common::getNowTime());
}

// Stores the end, not the start: 60 seconds from time 1000 gives 1060, and at 1060 the bonus is
// already over. A second call replaces the end instead of extending it.
void ExtraRecords::setMoneyBonusItemEffectTime(int seconds) {
    saved::kMoneyBonusItemEffectTime.set(saturatingAdd64(Common::getNowTime(), seconds));
}

bool ExtraRecords::isMoneyBonusItemEffectTime() const {
    return Common::getNowTime() < getMoneyBonusItemEffectTime();
}

// The record is compared with this single amount, not with the opponent's running sum.
void ExtraRecords::addGamblingMoney(int id, int amount) {
    saved::kGamblingMoney.add(id, amount);
    checkSetGamblingMaxMoney(amount);
}

void ExtraRecords::checkSetGamblingMaxMoney(int amount) {
    if (getGamblingMaxMoney() < amount) saved::kGamblingMaxMoney.set(amount);
}

int ExtraRecords::getGamblingBattleCountTotal() const {
    return saturate(sumOverOpponents(saved::kGamblingBattleCount));
}
int ExtraRecords::getGamblingWinCountTotal() const {
    return saturate(sumOverOpponents(saved::kGamblingWinCount));
}
std::int64_t ExtraRecords::getGamblingMoneyTotal() const { return sumOverOpponents(saved::kGamblingMoney); }

ValueMap ExtraRecords::getGamblerRankInfo() const {
    const int battles = getGamblingBattleCountTotal();
    const int wins = getGamblingWinCountTotal();
    ValueMap reached;
    for (const Value& rank : readValueVector("gameInfos/GamblerRank.plist")) {
        const ValueMap& conditions = rank.asMap().at("conditions").asMap();
        const std::string type = conditions.at("type").asString();
        const int needed = conditions.at("param").asInt();
        // An entry of another type is passed over. A later match replaces an earlier one, so with
        // 12 battles, entries that need 5 and then 10 give the second.
        if ((type == "playCount" && needed <= battles) || (type == "winCount" && needed <= wins)) {
            reached = rank.asMap();
        }
    }
    return reached;
}

int ExtraRecords::getGamblerRank() const {
    const ValueMap info = getGamblerRankInfo();
    return info.empty() ? 0 : info.at("rank").asInt();
}

}  // namespace common
