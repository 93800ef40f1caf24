#pragma once

#include <ctime>

#include "engine/render/Sprite.h"

/// The rotations of a clock's hands. The hour hand is drawn pointing down, the minute hand pointing up.
struct ClockAngles {
    float hour, minute;
};

ClockAngles clockAngles(int hour, int minute);

/// Moves the hands of the room's clock: with the time or, on the horror clock, wildly.
class WallClock : public engine::Node {
public:
    static engine::RefPtr<WallClock> create(engine::Node& face);

    /// Leaves wild hands alone.
    void showTime(const std::tm& time);
    void setWild(bool wild);
    void updateHorrorClock(float);

private:
    engine::Node* hourHand_ = nullptr;
    engine::Node* minuteHand_ = nullptr;
};

/// The room's tear-off calendar.
class WallCalendar {
public:
    explicit WallCalendar(engine::Node& sheet);

    void showDate(const std::tm& time);

private:
    engine::Sprite& tens_;
    engine::Sprite& ones_;
    engine::Sprite& friday13_;
};
