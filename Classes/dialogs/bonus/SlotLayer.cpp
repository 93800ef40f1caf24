/*
 * Runs the slot machine on timers, one for each lane, with `positions_` as the state that they all
 * share. Start sets every lane spinning, each stop button halts its own, and the last one to halt
 * has the line judged. A win is paid and announced. A miss lets the player start again on the
 * download screen, and otherwise leads to a re-spin or to the close button.
 */
#include "Classes/dialogs/bonus/SlotLayer.h"

#include "Classes/common/Sounds.h"
#include "Classes/scenes/DownloadScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace common;

namespace {

constexpr float kStepTime = 0.2f;
constexpr float kTravelTime = 0.5f;
constexpr float kRespinStepTime = 0.1f;
constexpr float kRespinTravelTime = 0.3f;
constexpr float kRespinDelay = 1;
constexpr float kRespinTime = 3;
constexpr float kNoticeDelay = 0.8f;

}  // namespace

bool SlotLayer::isDownloadScene() {
    const Scene* scene = Director::instance().runningScene();
    // The name is looked for on the scene's second child, hence the check for more than one.
    return scene && scene->childCount() > 1 && scene->children()[1]->name() == DownloadScene::kName;
}

void SlotLayer::onEnter() {
    BonusGame::onEnter();
    if (isDownloadScene()) {
        // Replaces the whole Opening before the frame uses it. Fields not named here fall back to
        // their defaults, so the interstitial of a bonus game becomes Never.
        opening_ = {.backdrop = Backdrop::None, .fitsScreenHeight = false};
        panel().child<Sprite>("imgTitle").setPicture("dl_text.png");
    }
    // Must come before the loop, as `stop` draws each lane from its position. It also disables the
    // stop buttons until the first start.
    positions_ = slot::drawPositions();
    for (int lane = 0; lane < slot::kLanes; ++lane) {
        bind(stopButton(lane), &SlotLayer::onSlotStop);
        stop(lane);
    }
    bind(startButton(), &SlotLayer::onSlotStart);
    startButton().runAction(act::repeatForever(
        act::sequence(act::delay(0.5f), act::scaleTo(0.2f, 1.2f), act::scaleTo(0.15f, 1))));
}

void SlotLayer::onSlotStart() {
    trace("onSlotStart");
    Sounds::playSE(sound::kStart);
    startButton().stopAllActions();
    // The pulse may be cut off while the button is enlarged.
    startButton().setScale(1);
    startSlot();
}

void SlotLayer::startSlot() {
    startButton().setEnabled(false);
    for (int lane = 0; lane < slot::kLanes; ++lane) {
        spin(lane, kStepTime, kTravelTime);
        stopButton(lane).setEnabled(true);
    }
}

void SlotLayer::onSlotStop(Button& sender) {
    trace("onSlotStop");
    Sounds::playSE(sound::kConfirm);
    // An enabled stop button stands for a spinning lane. `stop` disables the sender's before it is
    // checked, so the third stop finds none left and judges the line.
    bool spinning = false;
    for (int lane = 0; lane < slot::kLanes; ++lane) {
        if (&stopButton(lane) == &sender) stop(lane);
        spinning |= stopButton(lane).isEnabled();
    }
    if (!spinning) judge();
}

void SlotLayer::judge() {
    if (const auto prize = slot::prizeFor(readLine())) {
        log("一样！中了！");
        return showGetDialog(*prize);
    }
    log("没中～");
    if (isDownloadScene()) {
        startButton().setEnabled(true);
    } else if (slot::drawSecondChance()) {
        scheduleOnce(&SlotLayer::chanceStart, kRespinDelay);
    } else {
        showCloseButton();
    }
}

// The lanes have not moved since the miss, so the same line now decides which one turns again. If
// none qualifies, the game just ends.
void SlotLayer::chanceStart(float) {
    const auto respin = slot::respinFor(slot::lineAt(positions_));
    if (!respin) return showCloseButton();
    respin_ = *respin;
    spin(respin_.lane, kRespinStepTime, kRespinTravelTime);
    scheduleOnce(&SlotLayer::chanceStop, kRespinTime);
}

void SlotLayer::chanceStop(float) {
    // The result is drawn here and written over the position that the spin had reached. It must be
    // set before `stop`, which shows it.
    positions_[respin_.lane] = slot::drawLanding(respin_);
    stop(respin_.lane);
    if (const auto prize = slot::prizeFor(readLine())) {
        log("机会 一样！中了！");
        showGetDialog(*prize);
    } else {
        log("机会 没中～");
        Sounds::playVoice(sound::kSlotSigh);
        Sounds::playSE(sound::kBad);
    }
    showCloseButton();
}

// The prize is paid now and the notice follows 0.8 s later. On the download screen the machine
// stays open beneath the notice and can be started again.
void SlotLayer::showGetDialog(Prize prize) {
    win(prize);
    runAfter(kNoticeDelay, [this, prize] {
        if (!isDownloadScene()) return leaveFor(prize);
        announce(prize);
        startButton().setEnabled(true);
    });
}

// `spin` and `unschedule` must name the same callback, so both get it from here. `lane` runs from
// 0 to 2.
SlotLayer::Step SlotLayer::stepOf(int lane) {
    return std::array{&SlotLayer::updateLane1, &SlotLayer::updateLane2, &SlotLayer::updateLane3}[lane];
}

void SlotLayer::spin(int lane, float stepTime, float travelTime) {
    // One value serves all lanes, which works because lanes that spin together are given the same
    // time.
    travelTime_ = travelTime;
    laneNode(lane).removeAllChildren();
    schedule(stepOf(lane), stepTime);
}

// One step of a spinning lane: the next symbol on the strip enters at the top, slides to the
// bottom and removes itself. A step of 0.2 s against 0.5 s of travel keeps several in view at
// once.
void SlotLayer::advance(int lane) {
    positions_[lane] = slot::nextPosition(positions_[lane]);
    auto& symbol = addSymbol(lane, slot::kStrips[lane][positions_[lane]], 1);
    symbol.runAction(act::sequence(act::moveTo(travelTime_, {symbol.position().x, 0}), act::removeSelf()));
}

void SlotLayer::stop(int lane) {
    stopButton(lane).setEnabled(false);
    unschedule(stepOf(lane));
    // Clears symbols still on their way, so that only the three resting ones remain.
    laneNode(lane).removeAllChildren();
    const slot::Strip& strip = slot::kStrips[lane];
    // The middle symbol is the one at the lane's position. The next one lies above it and the
    // previous one below, in keeping with the downward spin.
    addSymbol(lane, strip[positions_[lane]], 0.5f);
    addSymbol(lane, slot::getPrevNo(positions_[lane], strip), 0);
    addSymbol(lane, slot::getNextNo(positions_[lane], strip), 1);
}

Sprite& SlotLayer::addSymbol(int lane, int symbol, float height) {
    const Size room = laneNode(lane).contentSize();
    auto& sprite = laneNode(lane).addChild(Sprite::create(format("slot_chara%02d.png", symbol)));
    sprite.setTag(symbol);
    sprite.setPosition({room.width / 2, room.height * height});
    return sprite;
}

slot::Line SlotLayer::readLine() const {
    const slot::Line line = slot::lineAt(positions_);
    log("スロット１:%d, スロット２:%d, スロット３:%d", line[0], line[1], line[2]);
    return line;
}

// Lanes count from 0 in the code and from 1 in the layout: lane 0 is "lane1", stopped by
// "btnStop1".
Node& SlotLayer::laneNode(int lane) const { return panel().child("lanes").child(format("lane%d", lane + 1)); }

Button& SlotLayer::stopButton(int lane) const {
    return panel().child("btnStops").child<Button>(format("btnStop%d", lane + 1));
}
