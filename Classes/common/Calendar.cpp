/*
 * Reads the local clock and derives the game's calendar from it: dates, parts of the day, and the
 * days of sales and bonuses. The sale and both bonuses ask getTodayWeekday(), so a forced weekday
 * moves them together, while dates and hours stay real.
 */
#include <ctime>

#include "Classes/common/Common.h"
#include "Classes/common/SavedKeys.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"

using namespace engine;

namespace common {
namespace {

struct Date {
    int year, month, day;
};

Date dateAfter(int days) {
    std::tm time = localTime();
    if (days != 0) {
        // The day may run past the month's end; mktime() carries it over. 31 January plus 1
        // becomes day 32, then 1 February.
        time.tm_mday = saturatingAdd(time.tm_mday, days);
        time.tm_isdst = -1;  // keeps the hour, and so the day, across a change of summer time
        std::mktime(&time);
    }
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday};
}

}  // namespace

Time Common::getNowTime() { return now(); }
int Common::getNowHour() { return localTime().tm_hour; }

Time Common::getTime(const char* text) {
    constexpr int kHour = 3600;
    std::tm time{};
    if (!strptime(text, "%Y-%m-%d %H:%M:%S", &time)) return getNowTime();
    // Lets mktime() find out whether summer time applies on that date; the 0 from the initializer
    // would claim that it doesn't.
    time.tm_isdst = -1;
    return saturatingAdd64(std::mktime(&time), kHour);
}

std::string Common::getNowTimeYMD(const char* pattern, int days) {
    const auto [year, month, day] = dateAfter(days);
    log("テスト・テスト・テスト・テスト・テスト %d月%d日", month, day);
    return fillFormat(pattern, year, month, day);
}

TimeDivision Common::getTimeDivision() {
    const int hour = getNowHour();
    // Day lasts from 6:00 to 16:59 and evening from 17:00 to 18:59.
    if (hour >= 6 && hour <= 16) return TimeDivision::Day;
    return hour == 17 || hour == 18 ? TimeDivision::Evening : TimeDivision::Night;
}

// Zeller's congruence.
int Common::getWeekday(int year, int month, int day) {
    // January and February count as months 13 and 14 of the year before. 1 January 2000 gives 1999
    // + 499 - 19 + 4 + 35 + 1 = 2519, and the remainder 6 is Saturday; 0 is Sunday.
    if (month <= 2) {
        month += 12;
        --year;
    }
    return (year + year / 4 - year / 100 + year / 400 + (13 * month + 8) / 5 + day) % 7;
}

int Common::getTodayWeekday() {
    if (const int forced = saved::kDebugWeekNo.get(); forced != kRealWeekday) {
        log("デバッグ用の曜日:%d", forced);
        return forced;
    }
    const auto [year, month, day] = dateAfter(0);
    const int weekday = getWeekday(year, month, day);
    log("%d-%d-%d 曜日:%d", year, month, day, weekday);
    return weekday;
}

StageNo Common::getShopSaleStageNo() {
    switch (getTodayWeekday()) {
        case kMonday:
            return 1;
        case kWednesday:
            return 2;
        case kFriday:
            return 3;
        default:
            return 0;
    }
}

bool Common::isBonusButterfly() {
    const int weekday = getTodayWeekday();
    return weekday == kTuesday || weekday == kThursday;
}

bool Common::isBonusTap() { return getTodayWeekday() == kSaturday; }

}  // namespace common
