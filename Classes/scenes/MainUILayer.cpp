/*
 * Binds the status layer's buttons and decides once a second which of its two countdowns is on
 * screen. During the tutorial neither shows; otherwise running doubled taps come before the bonus
 * games. The bonus interval itself is kept by DataManager: setLastBonusTime() starts it anew, and
 * when it has run out one of three games opens. onEnter() has to find both panels before the timer
 * starts, because each tick uses their nodes unchecked.
 */
#include "Classes/scenes/MainUILayer.h"

#include "Classes/Varnix/Varnix.h"
#include "Classes/common/Balances.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/bonus/QuizDialog.h"
#include "Classes/dialogs/bonus/ScratchDialog.h"
#include "Classes/dialogs/bonus/SlotLayer.h"
#include "Classes/dialogs/general/AppBonusDialog.h"
#include "Classes/dialogs/general/DebugDialog.h"
#include "Classes/dialogs/general/MenuDialog.h"
#include "Classes/dialogs/general/ShareDialog.h"
#include "Classes/scenes/LoadingScene.h"
#include "Classes/scenes/MainScene.h"
#include "engine/platform/Chance.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace common;

namespace {

// The border is included: at 61 seconds the bonus panel is still hidden, at 60 it appears.
constexpr int kBonusShownFrom = 60;
/// With this much of the doubling left the bonus countdown starts over, so that no game follows on its heels.
constexpr int kBonusRestartsAt = 40;

// Finds an open game by the name of its dialog among the modals. Without a modal layer the answer
// is no.
bool isBonusGameOpen() {
    const Node* modals = ModalLayer::modals();
    return modals && modals->findChild(kBonusDialogName);
}

// One draw picks one of the three games. The caller has to make sure that none is open yet, as
// nothing here checks it.
void openBonusGame() {
    log("ボーナスダイアログなし");
    const int game = randomBelow(3);
    if (game == 0) SlotLayerCreator::createLayer()->showPriority();
    if (game == 1) QuizDialogCreator::createLayer()->showPriority();
    if (game == 2) ScratchDialogCreator::createLayer()->showPriority();
}

}  // namespace

void MainUILayer::onEnter() {
    TracedLayer::onEnter();
    observe(notice::kShowMenuBadge, &MainUILayer::showBadge);
    bind(child<Button>("btnMenu"), &MainUILayer::menuTouchEvent);
    bind(child<Button>("btnShare"), &MainUILayer::shareTouchEvent);
    bind(child<Button>("btnAppBonus"), &MainUILayer::appBonusTouchEvent);
    bind(child<Button>("btnLeft"), &MainUILayer::leftTouchEvent);
    bind(child<Button>("btnRight"), &MainUILayer::rightTouchEvent);
    bind(child<Button>("btnDebug"), &MainUILayer::debugTouchEvent);
    addChild(Balances::create());

    bonus_ = findCountdown("imgBonusCountDown", "imgTensDigit", "imgOnesDigit", "bonus_count_%d.png");
    doubling_ =
        findCountdown("imgTapBonusCountDown", "imgTapTensDigit", "imgTapOnesDigit", "tapbonus_count_%d.png");
    // Neither panel may show the layout's placeholder digits before the first tick has chosen one.
    bonus_.panel->setVisible(false);
    doubling_.panel->setVisible(false);
    schedule(&MainUILayer::updateBonusCountDown, 1);
    // The notice tells only of later changes, so the state at entry is read here.
    showBadge();
}

void MainUILayer::onEnterTransitionDidFinish() {
    TracedLayer::onEnterTransitionDidFinish();
    const int status = Varnix::getReleaseStatus();
    // Without ads to offer, the button would lead nowhere useful, so both of these statuses hide
    // it.
    if (status == Varnix::kPlainRelease || status == AD_SETTING_ABSENT)
        child("btnAppBonus").setVisible(false);
    child("btnDebug").setVisible(false);
}

// switchStage() turns the buttons off, and the end of the tutorial turns them on.
void MainUILayer::setStageButtonsEnabled(bool enabled) {
    child<Button>("btnLeft").setEnabled(enabled);
    child<Button>("btnRight").setEnabled(enabled);
}

void MainUILayer::showBadge() {
    child("btnMenu").child("imgBatch").setVisible(DataManager::getInstance()->mustShowBadge());
}

void MainUILayer::updateBonusCountDown(float) {
    const int doublingLeft = leftAfter(Common::getTapDoubleEnd(), Common::getNowTime());
    // Hidden on each tick, so that countDownDoubling() is the one place that shows it and no other
    // branch has to clear it.
    doubling_.panel->setVisible(false);
    if (tutorial::isRunning()) {
        bonus_.panel->setVisible(false);
    } else if (doublingLeft > 0) {
        countDownDoubling(doublingLeft);
    } else {
        countDownBonus();
    }
}

void MainUILayer::menuTouchEvent() {
    using namespace tutorial;
    trace("menuTouchEvent");
    // Three tutorial steps ask for the menu. When admits() refuses, the tap has no effect at all,
    // not even a sound.
    if (!admits(isAt(kOpenMenuForBook) || isAt(kOpenMenuForShop) || isAt(kOpenMenuForMakeover))) return;
    Sounds::playSE(sound::kConfirm);
    MenuDialogCreator::createLayer()->showPriority();
}

void MainUILayer::shareTouchEvent() {
    if (tutorial::isRunning()) return;
    trace("shareTouchEvent");
    Sounds::playSE(sound::kConfirm);
    MainScene::running()->setControlsVisible(false);
    ShareDialogCreator::createLayer()->showPriority();
}

void MainUILayer::appBonusTouchEvent() {
    if (tutorial::isRunning()) return;
    AppBonusDialogCreator::createLayer()->showPriority();
}

void MainUILayer::leftTouchEvent() { switchStage(false); }

void MainUILayer::rightTouchEvent() { switchStage(true); }

void MainUILayer::debugTouchEvent() { DebugDialogCreator::createLayer()->showPriority(); }

// Splits the number into its digits and puts each into the frame name: 47 on the bonus panel gives
// "bonus_count_4.png" and "bonus_count_7.png", and 7 gets a leading zero.
void MainUILayer::Countdown::setSeconds(int seconds) const {
    // A clock that was set back can leave more than two digits hold.
    seconds = std::min(seconds, 99);
    tens->setPicture(fillFormat(digitFrame, seconds / 10));
    ones->setPicture(fillFormat(digitFrame, seconds % 10));
}

// The digits are looked up inside the panel, not in the whole layer. `digitFrame` is kept as a
// bare pointer, so it has to outlive the layer, as a string literal does.
MainUILayer::Countdown MainUILayer::findCountdown(std::string_view panel, std::string_view tens,
                                                  std::string_view ones, const char* digitFrame) const {
    Node& node = child(panel);
    return {&node, &node.child<Sprite>(tens), &node.child<Sprite>(ones), digitFrame};
}

void MainUILayer::countDownDoubling(int secondsLeft) {
    bonus_.panel->setVisible(false);
    doubling_.panel->setVisible(true);
    doubling_.setSeconds(secondsLeft);
    // Restarting at 40 means that 40 seconds of the bonus interval have already passed when the
    // doubling ends.
    if (secondsLeft == kBonusRestartsAt) DataManager::getInstance()->setLastBonusTime();
}

void MainUILayer::countDownBonus() {
    DataManager& data = *DataManager::getInstance();
    const int secondsLeft = data.getBonusRemainingTime();
    if (secondsLeft > kBonusShownFrom) {
        bonus_.panel->setVisible(false);
        return;
    }
    bonus_.setSeconds(secondsLeft);
    if (secondsLeft > 0) {
        // The interval runs on while a game is open; just the panel stays away.
        bonus_.panel->setVisible(!isBonusGameOpen());
    } else {
        // Restarted before the check for an open game, and whatever its result. A game still open
        // therefore makes this turn lapse instead of queueing it, and the next tick does not find
        // the interval run out again.
        data.setLastBonusTime();
        if (!isBonusGameOpen()) openBonusGame();
    }
}

void MainUILayer::switchStage(bool up) {
    Sounds::playSE(sound::kConfirm);
    // Off before the scene is replaced, so that a second tap cannot start another change of stage.
    setStageButtonsEnabled(false);
    trace(up ? "rightTouchEvent" : "leftTouchEvent");
    const StageNo target = Common::getNextNumber(MainScene::running()->stageNo, kStageCount, 1, up, true);
    Director::instance().replaceScene(LoadingScene::createScene(target, kFromMainScene));
}
