/*
 * Wires a panel of test buttons to the game's saved state. The handlers write through DataManager
 * or a saved switch, and the buttons that show a state are redrawn from the stored value after
 * each change. Resetting a balance also posts kPointUpdate, and the full reset ends by loading the
 * game anew.
 */
#include "Classes/dialogs/general/DebugDialog.h"

#include "Classes/common/DataManager.h"
#include "Classes/common/Labels.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/bonus/Prize.h"
#include "Classes/scenes/LoadingScene.h"
#include "engine/base/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

namespace {

constexpr Prize kPointStep{ButterflyKind::Gold, 10};
constexpr Prize kMoneyStep{ButterflyKind::Normal, 50};
constexpr int kDimmed = 100;
constexpr int kWeekdays[] = {kSunday,   kMonday, kTuesday,  kWednesday,
                             kThursday, kFriday, kSaturday, kRealWeekday};

// These names work in both directions: setWeekBtn finds a button by its weekday, and onWeekButton
// finds the weekday by comparing names. A button renamed in the layout breaks both.
std::string buttonOf(int weekday) { return weekday == kRealWeekday ? "weekReal" : format("week%d", weekday); }

void showSwitch(Button& button, const saved::Key<bool>& key) {
    button.setColor(key.get() ? Color{255, 255, 255} : kGreyedOut);
}

// Saves first and then redraws from the saved value, so the colour can't drift from the setting:
// white is on, grey is off.
void flipSwitch(Button& button, const saved::Key<bool>& key) {
    key.set(!key.get());
    showSwitch(button, key);
}

}  // namespace

void DebugDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    const auto button = [&panel](const char* name) -> Button& { return panel.child<Button>(name); };
    showSwitch(button("btnMovie"), saved::kDebugCanShowVideo);
    showSwitch(button("btnZoomTap"), saved::kDebugZoomShinmitsuTap);
    bind(button("btnClose"), &DebugDialog::onClose);

    weeks_ = &panel.child("weeks");
    // The cast to a reference throws on a child that isn't a Button, so this node may hold nothing
    // else.
    for (const auto& day : weeks_->children()) bind(dynamic_cast<Button&>(*day), &DebugDialog::onWeekButton);
    setWeekBtn();

    bind(button("btnPointAdd"), &DebugDialog::onPointAdd);
    bind(button("btnPointReset"), &DebugDialog::onPointReset);
    bind(button("btnMoneyAdd"), &DebugDialog::onMoneyAdd);
    bind(button("btnMoneyReset"), &DebugDialog::onMoneyReset);
    bind(button("btnMovie"), &DebugDialog::onMovieSwitch);
    bind(button("btnZoomTap"), &DebugDialog::onZoomTapSwitch);
    bind(button("btnGameReset"), &DebugDialog::onGameReset);
}

// Sets the opacity of every weekday button and not just the new one's; otherwise the day chosen
// before would stay dimmed.
void DebugDialog::setWeekBtn() {
    const int inForce = DataManager::getInstance()->getDeubugWeek();
    for (const int weekday : kWeekdays)
        weeks_->child(buttonOf(weekday)).setOpacity(weekday == inForce ? kDimmed : 255);
}

// A name that matches no weekday changes nothing, and the redraw then shows the same day as
// before.
void DebugDialog::onWeekButton(Button& sender) {
    trace("onWeekButton", sender.name());
    for (const int weekday : kWeekdays) {
        if (sender.name() == buttonOf(weekday)) DataManager::getInstance()->setDebugWeek(weekday);
    }
    setWeekBtn();
}

void DebugDialog::onPointAdd() {
    trace("onPointAdd");
    pay(kPointStep);
}

// The notice goes out after the write, so its listeners read the new balance of 0.
void DebugDialog::onPointReset() {
    trace("onPointReset");
    DataManager::getInstance()->setPoint(0);
    notifications::post(notice::kPointUpdate);
}

void DebugDialog::onMoneyAdd() {
    trace("onMoneyAdd");
    pay(kMoneyStep);
}

void DebugDialog::onMoneyReset() {
    trace("onMoneyReset");
    DataManager::getInstance()->setMoney(0);
    notifications::post(notice::kPointUpdate);
}

void DebugDialog::onMovieSwitch(Button& sender) {
    trace("onMovieSwitch");
    flipSwitch(sender, saved::kDebugCanShowVideo);
}

void DebugDialog::onZoomTapSwitch(Button& sender) {
    trace("onZoomTapSwitch");
    flipSwitch(sender, saved::kDebugZoomShinmitsuTap);
}

// Clears the balances, the tutorial's progress and the tap counts of the ordinary cats. The
// weekday and the two switches of this panel aren't touched. The scene is replaced last, so that
// the game loads from values that are already reset.
void DebugDialog::onGameReset() {
    trace("onGameReset");
    DataManager& data = *DataManager::getInstance();
    data.setMoney(0);
    data.setPoint(0);
    saved::kTutorialEnd.set(false);
    notifications::post(notice::kPointUpdate);
    data.setTutorialNo(tutorial::kFirstStep);
    for (CharaId id = 1; id <= Common::lastCharaId(); ++id) {
        if (isMovieCharacter(id)) continue;
        data.setNeedTapCount(id, 0);
        data.setCharacterTapCount(id, 0);
    }
    Director::instance().replaceScene(LoadingScene::createScene(1, kFromMainScene));
}
