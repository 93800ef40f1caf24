/*
 * Turns a room clock's hands and sets a tear-off calendar's pictures from a std::tm. The clock's
 * wild mode has no flag of its own: it lasts as long as updateHorrorClock is scheduled, and during
 * that time showTime returns at once. setWild(false) leaves the hands where they are, so showTime
 * has to follow to put them right.
 */
#include "Classes/scenes/stage/WallClock.h"

#include "Classes/common/Common.h"
#include "Classes/common/FillFormat.h"
#include "engine/base/Log.h"
#include "engine/platform/Chance.h"

using namespace engine;
using namespace common;

namespace {

constexpr int kFullTurn = 360;
constexpr char kDigitFrame[] = "calendar_%d.png";

// Reaching a full turn restarts at 0 and drops the rest: 357 plus 6 gives 0, not 3.
void spin(Node& hand, int leastDegrees, int mostDegrees) {
    const float angle = hand.rotation() + randomBetween(leastDegrees, mostDegrees);
    hand.setRotation(angle >= kFullTurn ? 0 : angle);
}

}  // namespace

// At 15:30 the hour becomes 3, which gives 90 + 15 + 180 = 285 degrees, and the minute hand gets
// 180.
ClockAngles clockAngles(int hour, int minute) {
    if (hour > 12) hour -= 12;
    return {hour * 30 + minute * 0.5f + 180, minute * 6.0f};
}

RefPtr<WallClock> WallClock::create(Node& face) {
    auto clock = make<WallClock>();
    clock->hourHand_ = &face.child("imgHourHand");
    clock->minuteHand_ = &face.child("imgMinuteHand");
    return clock;
}

void WallClock::showTime(const std::tm& time) {
    if (isScheduled(&WallClock::updateHorrorClock)) return;
    const ClockAngles angles = clockAngles(time.tm_hour, time.tm_min);
    hourHand_->setRotation(angles.hour);
    minuteHand_->setRotation(angles.minute);
}

void WallClock::setWild(bool wild) {
    if (!wild) return unschedule(&WallClock::updateHorrorClock);
    hourHand_->setRotation(randomBelow(kFullTurn));
    minuteHand_->setRotation(randomBelow(kFullTurn));
    schedule(&WallClock::updateHorrorClock);
}

void WallClock::updateHorrorClock(float) {
    spin(*hourHand_, 2, 6);
    spin(*minuteHand_, 8, 12);
}

WallCalendar::WallCalendar(Node& sheet)
    : tens_(sheet.child<Sprite>("imgCalendarTenDigits")),
      ones_(sheet.child<Sprite>("imgCalendarOneDigits")),
      friday13_(sheet.child<Sprite>("imgCalendarFriday13")) {}

void WallCalendar::showDate(const std::tm& time) {
    const int year = time.tm_year + 1900;
    const int month = time.tm_mon + 1;
    const int day = time.tm_mday;
    // Both digits are always set: day 7 shows calendar_0.png and calendar_7.png.
    tens_.setPicture(fillFormat(kDigitFrame, day / 10));
    ones_.setPicture(fillFormat(kDigitFrame, day % 10));

    const int weekday = Common::getWeekday(year, month, day);
    log("%d-%d-%d 曜日:%d", year, month, day, weekday);
    friday13_.setVisible(weekday == kFriday && day == 13);
}
