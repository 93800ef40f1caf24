/*
 * Puts the game's rules on top of the saved values: food, money, cool-downs, the tutorial step and
 * the picture-book badge. Nothing here ticks. A remaining time is worked out when asked for, from
 * a saved moment, a length and the current time, so it follows the device's clock. Food is
 * likewise saved only as the time of the last feeding, from which both the days left and the time
 * until the cat leaves are derived.
 */
#include "Classes/common/DataManager.h"

#include <algorithm>
#include <cmath>

#include "Classes/common/Common.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/Store.h"

using namespace engine;

namespace common {
namespace {

constexpr std::int64_t kShopVideoCoolDown = 3600;
constexpr std::int64_t kMovieCharacterCoolDown = 300;

int countTutorialSteps() {
    try {
        return static_cast<int>(readValueMap("infos/Tutorial.plist").size());
    } catch (const DataError& error) {
        logError("%s", error.what());
        // With a count of 0, setTutorialNo() saves 0 for any step.
        return 0;
    }
}

// Once the cool-down since the last finished view is over, the count of views starts again from 0.
// The exact second at which it ends already counts as over.
void endStaleRunOfViews() {
    if (Common::getNowTime() >=
        saturatingAdd64(saved::kMovieCharacterViewFinishTime.get(), kMovieCharacterCoolDown)) {
        saved::kMovieCharacterViewFinishCount.set(0);
        log("canShowVideoでリセット");
    } else {
        log("canShowVideoりせっとしない");
    }
}

}  // namespace

DataManager* DataManager::getInstance() {
    static DataManager instance;
    // A static, so that init() runs once, on the first call, and after the instance is
    // constructed.
    static const bool ready = instance.init();
    return ready ? &instance : nullptr;
}

bool DataManager::init() {
    Store::instance();
    return true;
}

bool DataManager::hasInteriorItem(StageNo stageNo, std::string_view category, int itemNo) const {
    // The default item counts as owned on every stage and in every category, with no saved entry
    // needed.
    return itemNo == kDefaultItem || saved::kHasInteriorItem.get(stageNo, category, itemNo);
}

bool DataManager::unReadedPicBook(CharaId id, PicBookPart part) const {
    return saved::kReadedPicBook.get(id, part) == kPicBookNew;
}

bool DataManager::mustShowBadge() const {
    // Looks through every part of every cat's page and stops at the first new one, so it takes
    // longest when there is nothing new.
    for (CharaId id = 1; id <= Common::lastCharaId(); ++id) {
        for (const char* part : kPicBookParts) {
            if (unReadedPicBook(id, part)) return true;
        }
    }
    return false;
}

// Works backwards, as only the feeding time is saved: with a foodMax of 5 and 3 days wanted, the
// cat is recorded as fed 2 days ago. More days than foodMax count as a feeding just now.
void DataManager::setFoodStatus(CharaId id, float days, int foodMax) {
    const float daysEaten = std::max(0.0f, static_cast<float>(foodMax) - days);
    // Whole seconds come off, so that no double rounds a far time; after 1970 that is the time truncated.
    constexpr double kLongestMeal = 0x1p62;
    // The cap keeps the value within the range of the cast to std::int64_t below.
    const double secondsEaten =
        std::min(std::ceil(static_cast<double>(daysEaten) * kSecondsPerDay), kLongestMeal);
    setLastGiveFoodTime(id, saturatingSub64(Common::getNowTime(), static_cast<std::int64_t>(secondsEaten)));
}

int DataManager::getCurrentFoodStatus(CharaId id, int foodMax) const {
    // Rounds up, so a single second left still shows as one day, while 0 stays 0.
    return static_cast<int>((getLeaveHomeRemainingTime(id, foodMax) + kSecondsPerDay - 1) / kSecondsPerDay);
}

int DataManager::getLeaveHomeRemainingTime(CharaId id, int foodMax) const {
    // A cat fed a day ago with a foodMax of 5 has 4 days left.
    return leftAfter(saturatingAdd64(getLastGiveFoodTime(id), foodMax * kSecondsPerDay),
                     Common::getNowTime());
}

bool DataManager::isDayLeavingHome(int dayOffset) const {
    // Each date has a key of its own, so an offset of -1 asks about yesterday's entry.
    return saved::kDayLeavingHome.get(Common::dayKey(dayOffset));
}

void DataManager::setDayLeavingHome(int dayOffset, bool value) {
    saved::kDayLeavingHome.set(Common::dayKey(dayOffset), value);
}

void DataManager::setMoney(int value) {
    log("设置金钱:%d", value);
    // The floor for all changes of the balance made here, since addMoney() and minusMoney() both
    // end in this method.
    saved::kMoney.set(std::max(value, 0));
}

void DataManager::addMoney(int amount) {
    log("现在金钱:%d, 追加金钱:%d", getMoney(), amount);
    setMoney(saturatingAdd(getMoney(), amount));
}

// Doesn't refuse an amount above the balance: taking 500 from 300 leaves 0. A caller that must not
// sell on credit has to compare first.
void DataManager::minusMoney(int amount) {
    log("现在金钱:%d, 减少金钱:%d", getMoney(), amount);
    setMoney(leftAfter(getMoney(), amount));
}

// The tutorial waits for this count, and must not wait for ever because a damaged save has it below 0.
void DataManager::addCustomerTapCount(std::string_view kind, int amount) {
    // A saved -4 plus 1 gives 1, not -3.
    setCustomerTapCount(kind, saturatingAdd(std::max(getCustomerTapCount(kind), 0), amount));
}

void DataManager::setNowCustomerTouchedTime(StageNo stageNo) {
    setCustomerTouchedTime(stageNo, Common::getNowTime());
}

void DataManager::setLastBonusTime() { saved::kLastBonusTime.set(Common::getNowTime()); }

int DataManager::getBonusRemainingTime() const {
    return leftAfter(saturatingAdd64(getLastBonusTime(), kBonusIntervalSeconds), Common::getNowTime());
}

bool DataManager::canShowVideoAdTimeLimit(std::string_view kind) {
    // Returns before the run of views is looked at, so with this flag set the count is not reset
    // here.
    if (saved::kDebugCanShowVideo.get()) return true;
    const bool isMovieCharacter = kind == kMovieCharacterVideo;
    // Asking has a side effect for this kind: it may set the saved count of views back to 0.
    if (isMovieCharacter) endStaleRunOfViews();

    const std::int64_t coolDown = isMovieCharacter ? kMovieCharacterCoolDown : kShopVideoCoolDown;
    const int secondsLeft =
        leftAfter(saturatingAdd64(getVideoAdFinishTime(kind), coolDown), Common::getNowTime());
    if (secondsLeft > 0) log("距离看动画还有:%d秒 %s", secondsLeft, std::string(kind).c_str());
    return secondsLeft == 0;
}

// Saved under today's date, so a value set today no longer applies tomorrow.
bool DataManager::canShowTodayFlyer() const { return saved::kCanShowFlyer.get(Common::dayKey()); }
void DataManager::setCanShowTodayFlyer(bool value) { saved::kCanShowFlyer.set(Common::dayKey(), value); }

void DataManager::setTutorialNo(TutorialNo step) {
    const int count = countTutorialSteps();
    // Any step out of range is saved as the count of steps: with 20 steps, -1 and 21 both become
    // 20, while 0 is kept.
    saved::kTutorialNo.set(step < 0 || step > count ? count : step);
}

void DataManager::setDebugWeek(int weekday) {
    log(" DataManager::setDebugWeek デバッグ曜日NO:%d", weekday);
    saved::kDebugWeekNo.set(weekday);
}

}  // namespace common
