/*
 * Offers typed access to saved records and has no fields of its own, so each call reads or writes
 * the store directly. Changes to closeness and item counts pass through their setters, which keep
 * the range, while additions to training and gambling go straight to the key. Whatever needs the
 * clock, the day or the rank table is defined out of line.
 */
#pragma once

#include "Classes/common/SavedKeys.h"

namespace engine {
// Declaring it is enough for a return type; a caller of getGamblerRankInfo needs the full
// definition.
class ValueMap;
}

namespace common {

/// DataManager's records of notices, training, items and gambling, which no screen uses.
class ExtraRecords {
public:
    // Reviews and notices
    bool isReviewed() const { return saved::kReviewed.get(); }
    void setReviewed(bool value) { saved::kReviewed.set(value); }
    bool displayedReviewDialog() const { return saved::kDisplayedReviewDialog.get(); }
    void setDisplayedReviewDialog(bool value) { saved::kDisplayedReviewDialog.set(value); }
    bool displayedHouseAdDialog(int number) const { return saved::kDisplayedHouseAdDialog.get(number); }
    void setDisplayedHouseAdDialog(int number, bool value) {
        saved::kDisplayedHouseAdDialog.set(number, value);
    }
    bool isNotificationEnable() const { return saved::kNotificationEnable.get(); }
    void setNotificationEnable(bool value) { saved::kNotificationEnable.set(value); }
    bool isGrantDailyBonus() const;
    // This and the query each look up the day themselves, so a grant checked just before the day
    // changes and set just after it is filed under the new day.
    void setGrantDailyBonus(bool value);

    // Closeness and training
    int getCloseness(int id) const { return saved::kCloseness.get(id); }
    /// Keeps it within 0 to 100.
    void setCloseness(int id, int value);
    // The sum saturates before the setter clamps it, so a huge amount cannot wrap round: 95 plus
    // 10 is stored as 100, and 3 minus 10 as 0.
    void addCloseness(int id, int amount) { setCloseness(id, saturatingAdd(getCloseness(id), amount)); }
    int getTrainingLevel(int id) const { return saved::kTrainingLevel.get(id); }
    void setTrainingLevel(int id, int value) { saved::kTrainingLevel.set(id, value); }
    int getTrainingExperience(int type, int level) const {
        return saved::kTrainingExperience.get(type, level);
    }
    void setTrainingExperience(int type, int level, int value) {
        saved::kTrainingExperience.set(type, level, value);
    }
    // Experience is filed by type and level together. Adding to one level leaves the others alone,
    // and nothing here raises the training level.
    void addTrainingExperience(int type, int level, int amount) {
        saved::kTrainingExperience.add(type, level, amount);
    }
    int getLastTrainingTypeId() const { return saved::kLastTrainingTypeId.get(); }
    void setLastTrainingTypeId(int value) { saved::kLastTrainingTypeId.set(value); }

    // Items
    int getItemCount(std::string_view item) const { return saved::kItemCount.get(item); }
    // A negative count is stored as 0; there is no upper limit but that of int.
    void setItemCount(std::string_view item, int value) {
        saved::kItemCount.set(item, value > 0 ? value : 0);
    }
    // A negative amount is allowed and stops at 0: 3 items and an amount of -5 leave none.
    void addItemCount(std::string_view item, int amount) {
        setItemCount(item, saturatingAdd(getItemCount(item), amount));
    }
    void minusItemCount(std::string_view item, int amount) {
        setItemCount(item, leftAfter(getItemCount(item), amount));
    }
    Time getItemBuyTime(std::string_view item) const { return saved::kItemBuyTime.get(item); }
    void setItemBuyTime(std::string_view item);
    Time getMoneyBonusItemEffectTime() const { return saved::kMoneyBonusItemEffectTime.get(); }
    /// Starts a money bonus that lasts `seconds`.
    void setMoneyBonusItemEffectTime(int seconds);
    bool isMoneyBonusItemEffectTime() const;

    // Gambling
    int getGamblingBattleCount(int id) const { return saved::kGamblingBattleCount.get(id); }
    void setGamblingBattleCount(int id, int value) { saved::kGamblingBattleCount.set(id, value); }
    void addGamblingBattleCount(int id, int amount) { saved::kGamblingBattleCount.add(id, amount); }
    int getGamblingWinCount(int id) const { return saved::kGamblingWinCount.get(id); }
    void setGamblingWinCount(int id, int value) { saved::kGamblingWinCount.set(id, value); }
    // Wins and battles are separate records, so a won game has to be added to both.
    void addGamblingWinCount(int id, int amount) { saved::kGamblingWinCount.add(id, amount); }
    int getGamblingMoney(int id) const { return saved::kGamblingMoney.get(id); }
    // Leaves the maximum alone, unlike addGamblingMoney.
    void setGamblingMoney(int id, int value) { saved::kGamblingMoney.set(id, value); }
    void addGamblingMoney(int id, int amount);
    int getGamblingMaxMoney() const { return saved::kGamblingMaxMoney.get(); }
    // Only ever raises the record; an equal or lower amount writes nothing.
    void checkSetGamblingMaxMoney(int amount);
    int getGamblingBattleCountTotal() const;
    int getGamblingWinCountTotal() const;
    std::int64_t getGamblingMoneyTotal() const;
    /// The last entry of the rank table whose condition is met; empty, and rank 0, when there is none.
    engine::ValueMap getGamblerRankInfo() const;
    int getGamblerRank() const;
};

}  // namespace common
