#pragma once

#include "Classes/common/ExtraRecords.h"
#include "Classes/common/SavedKeys.h"
#include "Classes/common/StoryRecords.h"

namespace common {

/// The saved game and the rules that keep it sound. It holds nothing itself: every call goes to the store.
class DataManager : public ExtraRecords, public StoryRecords {
public:
    static DataManager* getInstance();
    /// Sees to it that the store exists. Cannot fail.
    bool init();

    // Stages and their interior
    StageNo getMainStageType() const { return validStage(saved::kMainStageType.get()); }
    void setMainStageType(StageNo stageNo) { saved::kMainStageType.set(stageNo); }
    void setSubLayerNo(StageNo stageNo, SubLayerNo value) { saved::kSubLayerNo.set(stageNo, value); }
    SubLayerNo getSubLayerNo(StageNo stageNo, SubLayerNo fallback) const {
        return saved::kSubLayerNo.getOr(stageNo, fallback);
    }
    void setInteriorItem(StageNo stageNo, std::string_view category, int itemNo, bool value) {
        saved::kHasInteriorItem.set(stageNo, category, itemNo, value);
    }
    /// The default item of every category is always owned.
    bool hasInteriorItem(StageNo stageNo, std::string_view category, int itemNo) const;
    int getInteriorItemSettingNo(StageNo stageNo, std::string_view category) const {
        return saved::kInteriorItemSettingNo.get(stageNo, category);
    }
    void setInteriorItemSettingNo(StageNo stageNo, std::string_view category, int value) {
        saved::kInteriorItemSettingNo.set(stageNo, category, value);
    }

    // Cats, by id
    int getNeedTapCount(CharaId id) const { return saved::kNeedTapCount.get(id); }
    void setNeedTapCount(CharaId id, int value) { saved::kNeedTapCount.set(id, value); }
    void addNeedTapCount(CharaId id, int amount) { saved::kNeedTapCount.add(id, amount); }
    /// 0 means that the cat is unlocked.
    int getNeedTapCountRemaining(CharaId id, int needTap) const {
        return leftAfter(needTap, getNeedTapCount(id));
    }
    int getCharacterTapCount(CharaId id) const { return saved::kCharacterTapCount.get(id); }
    void setCharacterTapCount(CharaId id, int value) { saved::kCharacterTapCount.set(id, value); }
    void addCharacterTapCount(CharaId id, int amount) { saved::kCharacterTapCount.add(id, amount); }
    int getCharacterMovieCount(CharaId id) const { return saved::kCharacterMovieCount.get(id); }
    void setCharacterMovieCount(CharaId id, int value) { saved::kCharacterMovieCount.set(id, value); }
    void addCharacterMovieCount(CharaId id, int amount) { saved::kCharacterMovieCount.add(id, amount); }
    Time getCharacterOpenTime(CharaId id) const { return saved::kCharacterOpenTime.get(id); }
    void setCharacterOpenTime(CharaId id, Time value) { saved::kCharacterOpenTime.set(id, value); }
    void setReadedPicBook(CharaId id, PicBookPart part, int value) {
        saved::kReadedPicBook.set(id, part, value);
    }
    bool unReadedPicBook(CharaId id, PicBookPart part) const;
    /// Whether any part of the picture book is new.
    bool mustShowBadge() const;

    // Food and leaving home
    Time getLastGiveFoodTime(CharaId id) const { return saved::kLastGiveFoodTime.get(id); }
    void setLastGiveFoodTime(CharaId id, Time value) { saved::kLastGiveFoodTime.set(id, value); }
    /// Back-dates the last feeding so that `days` days of food are left.
    void setFoodStatus(CharaId id, float days, int foodMax);
    /// The days of food that are left, rounded up.
    int getCurrentFoodStatus(CharaId id, int foodMax) const;
    /// The seconds until the food runs out.
    int getLeaveHomeRemainingTime(CharaId id, int foodMax) const;
    bool isLeavingHome(CharaId id) const { return saved::kIsLeavingHome.get(id); }
    void setIsLeavingHome(CharaId id, bool value) { saved::kIsLeavingHome.set(id, value); }
    int getLeaveHomeNeedTap(CharaId id) const { return saved::kLeaveHomeNeedTap.get(id); }
    void setLeaveHomeNeedTap(CharaId id, int value) { saved::kLeaveHomeNeedTap.set(id, value); }
    void addLeaveHomeNeedTap(CharaId id, int amount) { saved::kLeaveHomeNeedTap.add(id, amount); }
    /// Whether cats left on the day that lies `dayOffset` days after today.
    bool isDayLeavingHome(int dayOffset) const;
    void setDayLeavingHome(int dayOffset, bool value);

    // Money and points
    int getMoney() const { return saved::kMoney.get(); }
    void setMoney(int value);
    void addMoney(int amount);
    void minusMoney(int amount);
    int getPoint() const { return saved::kPoint.get(); }
    void setPoint(int value) { saved::kPoint.set(value); }
    void addPoint(int amount) { saved::kPoint.add(amount); }
    void minusPoint(int amount) { setPoint(leftAfter(getPoint(), amount)); }

    // Butterflies
    int getCustomerTapCount(std::string_view kind) const { return saved::kCustomerTapCount.get(kind); }
    void setCustomerTapCount(std::string_view kind, int value) { saved::kCustomerTapCount.set(kind, value); }
    void addCustomerTapCount(std::string_view kind, int amount);
    Time getCustomerTouchedTime(StageNo stageNo) const { return saved::kCustomerTouchedTime.get(stageNo); }
    void setCustomerTouchedTime(StageNo stageNo, Time value) {
        saved::kCustomerTouchedTime.set(stageNo, value);
    }
    void setNowCustomerTouchedTime(StageNo stageNo);
    int getCustomerRemainingCount(StageNo stageNo) const {
        return saved::kCustomerRemainingCount.get(stageNo);
    }
    void setCustomerRemainingCount(StageNo stageNo, int value) {
        saved::kCustomerRemainingCount.set(stageNo, value);
    }

    // Bonus games, videos and the flyer
    Time getLastBonusTime() const { return saved::kLastBonusTime.get(); }
    /// Restarts the countdown to the next bonus game.
    void setLastBonusTime();
    int getBonusRemainingTime() const;
    Time getVideoAdFinishTime(std::string_view kind) const { return saved::kVideoAdFinishTime.get(kind); }
    void setVideoAdFinishTime(Time time, std::string_view kind) { saved::kVideoAdFinishTime.set(kind, time); }
    /// Whether that kind's cool-down is over. Also ends a run of movie-character views that has gone stale.
    bool canShowVideoAdTimeLimit(std::string_view kind);
    bool canShowTodayFlyer() const;
    void setCanShowTodayFlyer(bool value);

    // The tutorial and other things shown once
    TutorialNo getTutorialNo() const { return saved::kTutorialNo.get(); }
    /// Never stores more than the number of steps, which a negative step becomes too.
    void setTutorialNo(TutorialNo step);
    void addTutorialNo(int steps) { setTutorialNo(saturatingAdd(getTutorialNo(), steps)); }

    // Sound
    std::string getPlayingBgmPath() const { return saved::kPlayingBgm.get(); }
    void setPlayingBgmPath(std::string_view value) { saved::kPlayingBgm.set(value); }
    std::string getLastPlayBgmKey() const { return saved::kLastPlayBgmKey.get(); }
    void setLastPlayBgmKey(std::string_view value) { saved::kLastPlayBgmKey.set(value); }
    bool isBgmEnable() const { return saved::kBgmEnable.get(); }
    void setBgmEnable(bool value) { saved::kBgmEnable.set(value); }
    bool isSeEnable() const { return saved::kSeEnable.get(); }
    void setSeEnable(bool value) { saved::kSeEnable.set(value); }
    bool isVoiceEnable() const { return saved::kVoiceEnable.get(); }
    void setVoiceEnable(bool value) { saved::kVoiceEnable.set(value); }

    // The developer panel
    int getDeubugWeek() const { return saved::kDebugWeekNo.get(); }
    void setDebugWeek(int weekday);
};

}  // namespace common
