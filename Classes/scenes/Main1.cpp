/*
 * Supplies what sets the room apart from the other stages: its item slots and night sky, handed to
 * StageLayer through traits, and its clock, calendar, flyer and under-bed horror. onEnter creates
 * these helpers, and updateStageChange and switchItemEffects then use them without a null check,
 * so neither may run before it.
 */
#include "Classes/scenes/Main1.h"

#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/FlyerDialog.h"
#include "Classes/scenes/MainScene.h"
#include "engine/platform/Clock.h"

using namespace engine;

namespace {

// Item numbers count within a category, so this 12 and the bed's 12 are different items.
constexpr int kHorrorClock = 12;
constexpr int kHorrorBed = 12;

constexpr Interior::Slot kSlots[] = {
    {"floor", "imgMainFloor"},
    {"scenery", "imgScenery"},
    {"wall", "imgMainWall"},
    {"clock", "imgClock"},
    {"calendar", "imgCalendar"},
    {"windowFrame", "imgWindowFrame"},
    {"curtain", "imgCurtain"},
    {"wallHanging", "imgWallHanging"},
    {"electrical", "imgElectrical"},
    {"bed", "imgBed"},
    {"desk", "imgDesk"},
    {"bag", "imgBag"},
    {"garbage", "imgGarbagCan"},
    {"kotatsu", "imgKotatsu"},
    {"onKotatsu", "imgOnKotatsu"},
};

constexpr StageTraits kRoom{
    .slots = kSlots,
    .night = {.moon = {113, 535}, .stars = {{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}}},
    .movieCharacterId = 31,
    .firstHorrorNoise = 1,
    .lastHorrorNoise = 4,
    .logsCatCount = true,
};

}  // namespace

const StageTraits& Main1::traits() const { return kRoom; }

void Main1::onEnter() {
    TracedLayer::onEnter();
    bind(prop("imgFlyer").child<Button>("btnFlyer"), &Main1::flyerTouchEvent);
    clock_ = &addChild(WallClock::create(prop("imgClock")));
    calendar_.emplace(prop("imgCalendar"));
    underBed_ = &addChild(horror::UnderBed::create(prop("imgHorrorUnderBed")));
    // Comes after the clock and calendar are made, and sets both at once instead of leaving them
    // for a later update.
    updateStageChange(0);
}

void Main1::updateStageChange(float elapsed) {
    StageLayer::updateStageChange(elapsed);
    // Clock and calendar share one reading, so they cannot disagree around midnight.
    const std::tm time = localTime();
    clock_->showTime(time);
    calendar_->showDate(time);
}

void Main1::flyerTouchEvent() {
    if (tutorial::isRunning()) return;
    trace("flyelrTouchEvent");
    FlyerDialogCreator::createLayer()->showPriority();
}

void Main1::switchItemEffects() {
    const bool wild = isPlaced("clock", kHorrorClock);
    clock_->setWild(wild);
    // A clock that is not wild gets the real time back straight away; 0 is passed because no time
    // has gone by.
    if (!wild) updateStageChange(0);
    underBed_->setLurking(isPlaced("bed", kHorrorBed));
}

void Main1::startHorrors() { maybeSlideInFigure(30, 220); }
