/*
 * Leads the player through the tutorial by the step number in DataManager and a table that says
 * what each step shows. Three notices drive it: one shows the current step again, one counts a
 * step silently, and one counts and then shows. The table and the arrows have to be loaded in
 * onEnter() before the first step is shown after the transition. When the count reaches kEnd, the
 * layer hands out the gift and removes itself.
 */
#include "Classes/scenes/TutorialLayer.h"

#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/bonus/TutorialBonusDialog.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/general/FlyerDialog.h"
#include "Classes/scenes/MainScene.h"
#include "Classes/scenes/MainUILayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/PropertyList.h"

using namespace engine;
using namespace common;

namespace {

constexpr float kBob = 15;
constexpr float kBobSeconds = 0.5f;
/// Or the second half of a double tap would end a step before the player has seen it.
constexpr float kTouchRest = 0.5f;

// The steps at which the player just looks at something, so that a tap anywhere moves on.
bool anyTapWillDo() {
    return tutorial::isAt(tutorial::kLookAtPage) || tutorial::isAt(tutorial::kLookAtCloseUp) ||
           tutorial::isAt(tutorial::kLookAtMarks);
}

}  // namespace

bool TutorialLayer::init() {
    if (!TracedLayer::init()) return false;
    // The player has to reach the buttons underneath, while this layer still hears of the touch.
    setTouchMode(TouchMode::LetsThrough);
    return true;
}

void TutorialLayer::onEnter() {
    TracedLayer::onEnter();
    observe(notice::kTutorialShow, &TutorialLayer::showTutorialCallback);
    observe(notice::kTutorialNext, &TutorialLayer::nextTutorialCallback);
    observe(notice::kTutorialNextShow, &TutorialLayer::nextShowTutorialCallbaack);
    table_ = readValueMap("infos/Tutorial.plist");
    arrows_ = &child("arrows");
    arrows_->runAction(act::repeatForever(
        act::sequence(act::moveTo(kBobSeconds, {0, kBob}), act::moveTo(kBobSeconds, {0, -kBob}))));
    // shown_ is null whenever the step has no arrow, and is handed on like that.
    schedule(&TutorialLayer::followList);
}

void TutorialLayer::onEnterTransitionDidFinish() {
    TracedLayer::onEnterTransitionDidFinish();
    showCurrentTtutorial();
    Common::setNodeHeightPosition(*arrows_);
}

void TutorialLayer::onTouchEnded(const Touch& touch) {
    TracedLayer::onTouchEnded(touch);
    if (touchEnabled_ && anyTapWillDo()) tutorial::advance();
}

// Steps are keyed by their number as text, so step 7 is looked up under "7". An entry may hold a
// text, an arrow, both or neither. The old arrow goes first, so that a step without one, or
// without an entry, does not keep it.
void TutorialLayer::showCurrentTtutorial() {
    hideAllArrow();
    const TutorialNo step = DataManager::getInstance()->getTutorialNo();
    log("チュートリアル番号:%d", step);
    const Value* entry = table_.find(std::to_string(step));
    if (!entry) return;

    log("チュートリアルValueMapあり");
    if (const Value* text = entry->asMap().find("text"))
        CommonDialogCreator::createTutorialLayer(text->asString())->showPriority();
    if (const Value* arrow = entry->asMap().find("arrow")) showArrow(arrow->asString());
    log("arrow設定");
}

// Shows the children that bear this name and hides the rest. If none matches, shown_ stays null.
void TutorialLayer::showArrow(std::string_view name) {
    shown_ = nullptr;
    for (const auto& arrow : arrows_->children()) {
        arrow->setVisible(arrow->name() == name);
        if (arrow->isVisible()) shown_ = arrow.get();
    }
}

void TutorialLayer::showTutorialCallback() {
    trace("showTutorialCallback");
    showCurrentTtutorial();
}

void TutorialLayer::nextTutorialCallback() {
    trace("nextTutorialCallback");
    DataManager::getInstance()->addTutorialNo(1);
}

void TutorialLayer::nextShowTutorialCallbaack(Ref* object) {
    trace("nextShowTutorialCallbaack");
    DataManager& data = *DataManager::getInstance();
    data.addTutorialNo(1);
    touchEnabled_ = false;
    // A step counted during the rest begins the half second anew; the older timer would end it too
    // early.
    unschedule(&TutorialLayer::enableTouch);
    scheduleOnce(&TutorialLayer::enableTouch, kTouchRest);

    // The tag is a delay in seconds, and 0 means at once. The step is already counted by then, so
    // a delayed showing displays whatever step is current when it runs.
    if (const int delay = notifications::tagOf(object)) {
        runAfter(static_cast<float>(delay), [this] { showCurrentTtutorial(); });
    } else {
        showCurrentTtutorial();
    }
    if (data.getTutorialNo() >= tutorial::kEnd) finish();
}

void TutorialLayer::finish() {
    // The bonus interval starts with the end of the tutorial. Otherwise the time spent in it would
    // count, and a game could open at the next tick.
    DataManager::getInstance()->setLastBonusTime();
    saved::kTutorialEnd.set(true);
    // Null when another scene is running, such as the close-up's.
    if (const MainScene* scene = MainScene::running()) scene->mainUILayer->setStageButtonsEnabled(true);
    FlyerDialogCreator::createLayer()->showPriority();
    pay(TutorialBonusDialog::kGift);
    TutorialBonusDialogCreator::createLayer()->showPriority();
    // Has to stay last, since it can release this layer.
    removeFromParent();
}
