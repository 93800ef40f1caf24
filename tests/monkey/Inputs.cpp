/*
 * Holds the things that the monkey can do, from a tap to filling the disk. Points, times and
 * choices come from the seeded dice, so that a seed can repeat a run. The inputs go through
 * note(), as a rule before they act, which first inspects what the previous input has left behind.
 * A finger put down by hold() stays in finger_, and the inputs that touch the screen lift it
 * before they start.
 */
#include "Classes/characters/Character.h"
#include "Classes/characters/ZoomDialog.h"
#include "Classes/scenes/MainUILayer.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Files.h"
#include "tests/game/SaveFaults.h"
#include "tests/monkey/Monkey.h"

using namespace engine;
using support::Seconds;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;

std::string placeName(Vec2 point) {
    // Looked up before the touch is sent, while the node that would take it is still there.
    const Node* taker = Director::instance().swallowerAt(point);
    return format("(%.0f, %.0f) %s", point.x, point.y, taker ? taker->name().c_str() : "");
}

}  // namespace

// With 0 frames the game does not move on, so the next input falls into the same frame.
void Monkey::tapAt(Vec2 point, int frames) {
    letGo();
    note("tap " + placeName(point) + format(", %d frames", frames));
    player.press(point);
    host.stepFrames(frames);
}

void Monkey::tapControl() {
    const Button* control = chooseControl();
    if (!control) return wait();
    tapAt(player.middleOf(*control), 1);
    passSlowFrames(dice.below(3));
}

void Monkey::tapAnywhere() { tapAt(anywhere(), 1); }

void Monkey::tapTwiceInAFrame() {
    const Vec2 first = somewhere();
    tapAt(first, 0);
    // The other point is looked for only after the first tap, so it may lie on something which
    // that tap has brought up.
    tapAt(dice.percent(50) ? first : somewhere(), dice.below(2));
}

/// As one does on a paw or a cat.
void Monkey::drum() {
    const Vec2 point = somewhere();
    for (int left = dice.between(3, 30); left > 0; --left) tapAt(point, dice.below(3));
}

/// Taps a cat for a while and then the magnifier, which chance alone rarely does in that order.
void Monkey::petCat() {
    std::vector<Button*> cats = controls();
    std::erase_if(cats, [](Button* control) { return !dynamic_cast<Character*>(control->parent()); });
    if (cats.empty()) return;
    // The point is kept rather than the button, as the taps may remove the button and leave its
    // pointer dangling.
    const Vec2 cat = player.middleOf(*dice.pick(cats));
    const bool isCloseUp = player.sees<ZoomDialog>();
    for (int left = dice.between(1, isCloseUp ? 25 : 3); left > 0; --left) tapAt(cat, dice.between(1, 6));
    // Inside a close-up the petting is all there is to do. Elsewhere one to three taps have gone
    // before, and the magnifier follows if it is shown.
    if (isCloseUp || !player.sees("btnZoomIcon")) return;
    tapAt(player.middleOf(player.find("btnZoomIcon")), 1);
    passSlowFrames(3);
}

/// The finger stays down through whatever comes next, until another touch needs it.
void Monkey::hold() {
    letGo();
    const Vec2 point = somewhere();
    note("hold " + placeName(point));
    // Remembered so that letGo() can end the touch at the point where it began.
    finger_ = point;
    player.touch(TouchEventType::Began, point);
    (this->*dice.oneOf({&Monkey::wait, &Monkey::moveClock, &Monkey::hearFromOutside, &Monkey::turnWheel}))();
    if (dice.percent(50)) wait();
}

void Monkey::letGo() {
    // The exchange empties finger_ before the touch is delivered, so that a touch is ended only
    // once.
    if (finger_) player.touch(TouchEventType::Ended, *std::exchange(finger_, std::nullopt));
}

void Monkey::drag() {
    letGo();
    const Vec2 from = somewhere();
    const Vec2 to = anywhere();
    note("drag " + placeName(from) + " to " + placeName(to));
    player.drag(from, to, Seconds(dice.between(1, 6) / 60.0));
}

void Monkey::turnWheel() {
    const Vec2 point = anywhere();
    const int points = dice.between(-900, 900);
    note(format("wheel by %d at ", points) + placeName(point));
    // The point is in the game's units and the wheel is reported in pixels, hence the conversion.
    Director::instance().turnWheel(Director::instance().toPixels().apply(point), static_cast<float>(points));
}

void Monkey::wait() {
    // Nine waits in ten last at most 1.5 s, the others up to 10 s; each tenth is one slow frame.
    const int tenths = dice.between(1, dice.percent(90) ? 15 : 100);
    note(format("wait %d tenths of a second", tenths));
    passSlowFrames(tenths);
    host.stepFrames(1);
}

/// The longest frames that the desktop makes.
void Monkey::passSlowFrames(int count) {
    constexpr float kSeconds = 0.1f;
    for (int i = 0; i < count; ++i) {
        // The clock and the step move by the same 0.1 s, so that neither runs ahead of the other.
        host.skipTime(Seconds(kSeconds));
        Director::instance().step(kSeconds);
    }
}

void Monkey::draw() {
    note("draw");
    host.draw();
}

void Monkey::goAway() {
    // The negative choice sets the clock back by an hour while the game is in the background. A
    // coin is thrown before each report of the phone, so at most half of the absences bring one
    // and a quarter bring two.
    const int seconds = dice.oneOf({0, 5, 2 * kMinute, 3 * kMinute, 15 * kMinute, kDay, 6 * kDay, -kHour});
    note(format("go away for %d s", seconds));
    host.application().enterBackground();
    host.skipTime(Seconds(seconds));
    while (dice.percent(50) && phone_.report(dice)) continue;
    host.application().enterForeground();
    host.stepFrames(dice.below(2));
}

void Monkey::relaunch() {
    // Mostly with few pixels, which make drawing and screenshots cheap and change nothing else.
    constexpr std::pair<int, int> kScreens[] = {{640, 1136}, {320, 568}, {160, 284}, {160, 284},
                                                {180, 390},  {180, 390}, {180, 360}, {180, 320}};
    // Entries that are listed twice weigh double: 160 x 284 and 180 x 390 each come up in two
    // cases of eight, the other four sizes in one.
    const auto [width, height] = dice.pick(kScreens);
    const int seconds = dice.oneOf({0, kHour, 3 * kDay});
    note(format("relaunch after %d s at %d x %d", seconds, width, height));
    // Forgotten without an Ended event, since the new game has never seen this touch begin.
    finger_.reset();
    host.setFrameSize(width, height);
    host.skipTime(Seconds(seconds));
    phone_.restart(dice);
    player.launch();
    // In one launch out of five, requests stay open until hearFromOutside() has the network
    // answer.
    if (dice.percent(80)) network_.answer(dice);
}

void Monkey::moveClock() {
    const std::int64_t step = dice.oneOf({5, kMinute, 2 * kMinute, 2 * kMinute, kHour, kDay, 40 * kDay});
    std::int64_t time = now() + (dice.percent(80) ? step : -step);
    // Replaces the step by 19 January, 03:14, of some year. In 2038 that is the minute in which a
    // signed 32-bit count of seconds runs out, by UTC.
    if (dice.percent(15))
        time = timeOf(dice.oneOf({1960, 1970, 2027, 2027, 2027, 2030, 2038, 2100}), 1, 19, 3, 14);
    note(format("set the clock to %s", std::to_string(time).c_str()));
    host.setTime(time);
}

void Monkey::hearFromOutside() {
    // With requests open, the network answers in three cases of ten, and otherwise the phone gets
    // its turn. The phone is noted only afterwards, because report() is what tells whether there
    // was anything to say.
    if (http::pending() > 0 && dice.percent(30)) {
        note("the network answers");
        network_.answer(dice);
    } else if (phone_.report(dice)) {
        note("the phone has reported");
    }
}

/// Chance alone would rarely get past the first steps.
void Monkey::followTutorial() {
    // The arrows are looked for with sees() first, as arrow() expects their node to exist. The
    // centre button goes before an arrow, as in followOnce().
    const bool showsTheWay = player.sees("buttons/btnCenter") || (player.sees("tutorial/arrows") && arrow());
    if (!tutorial::isRunning() || !showsTheWay) return;
    const Node* target = player.sees("buttons/btnCenter") ? &player.find("buttons/btnCenter") : arrow();
    tapAt(player.middleOf(*target), 1);
    passSlowFrames(dice.below(4));
}

/// As a developer would for their own build.
void Monkey::revealDeveloperButton() {
    if (!MainScene::running() || tutorial::isRunning()) return;
    note("reveal the developer's button");
    scene().mainUILayer->child("btnDebug").setVisible(true);
}

void Monkey::fillOrEmptyDisk() {
    diskFull_ = !diskFull_;
    note(diskFull_ ? "the disk fills" : "there is room on the disk again");
    // Switched only after note(), whose look at the save thus still belongs to the time before.
    saveFaults::failWrites(diskFull_);
}

void Monkey::checkSave() {
    const std::string save = saveFaults::dump(files::writablePath() + "save.db");
    // The store's own word decides, not diskFull_. While it writes, the file must equal the game's
    // data. Once it has stopped, the first look only records the file, and later looks must find
    // it unchanged. Writing again drops the record, so that the next failure starts from a new
    // one.
    Store& store = Store::instance();
    if (store.isWriting()) {
        keptSave_.reset();
        if (save != saveFaults::dumpOf(store)) throw std::runtime_error("the save differs from the game");
    } else if (!keptSave_) {
        keptSave_ = save;
    } else if (save != *keptSave_) {
        throw std::runtime_error("the save changed while it could not be written");
    }
}
