#include "Classes/dialogs/general/DebugDialog.h"

#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Tutorial.h"
#include "Classes/scenes/LoadingScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

namespace {

constexpr int kPointStep = 10;
constexpr int kMoneyStep = 50;
constexpr int kDimmed = 100;
constexpr int kWeekdays[] = {kSunday,   kMonday, kTuesday,  kWednesday,
                             kThursday, kFriday, kSaturday, kRealWeekday};

DataManager& savedGame() { return *DataManager::getInstance(); }

std::string buttonOf(int weekday) {
    return weekday == kRealWeekday ? "weekReal" : fillFormat("week%d", weekday);
}

void showSwitch(Button& button, const saved::Key<bool>& key) {
    button.setColor(key.get() ? Color{255, 255, 255} : Color{166, 166, 166});
}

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
    for (const auto& day : weeks_->children())
        bind(weeks_->child<Button>(day->name()), &DebugDialog::onWeekButton);
    setWeekBtn();

    bind(button("btnPointAdd"), &DebugDialog::onPointAdd);
    bind(button("btnPointReset"), &DebugDialog::onPointReset);
    bind(button("btnMoneyAdd"), &DebugDialog::onMoneyAdd);
    bind(button("btnMoneyReset"), &DebugDialog::onMoneyReset);
    bind(button("btnMovie"), &DebugDialog::onMovieSwitch);
    bind(button("btnZoomTap"), &DebugDialog::onZoomTapSwitch);
    bind(button("btnGameReset"), &DebugDialog::onGameReset);
}

void DebugDialog::setWeekBtn() {
    const int inForce = savedGame().getDeubugWeek();
    for (const int weekday : kWeekdays)
        weeks_->child(buttonOf(weekday)).setOpacity(weekday == inForce ? kDimmed : 255);
}

void DebugDialog::onWeekButton(Button& sender) {
    trace("onWeekButton " + sender.name());
    for (const int weekday : kWeekdays) {
        if (sender.name() == buttonOf(weekday)) savedGame().setDebugWeek(weekday);
    }
    setWeekBtn();
}

void DebugDialog::onPointAdd() {
    savedGame().addPoint(kPointStep);
    notifications::post(notice::kPointUpdate);
}

void DebugDialog::onPointReset() {
    savedGame().setPoint(0);
    notifications::post(notice::kPointUpdate);
}

void DebugDialog::onMoneyAdd() {
    savedGame().addMoney(kMoneyStep);
    notifications::post(notice::kPointUpdate);
}

void DebugDialog::onMoneyReset() {
    savedGame().setMoney(0);
    notifications::post(notice::kPointUpdate);
}

void DebugDialog::onMovieSwitch(Button& sender) { flipSwitch(sender, saved::kDebugCanShowVideo); }

void DebugDialog::onZoomTapSwitch(Button& sender) { flipSwitch(sender, saved::kDebugZoomShinmitsuTap); }

void DebugDialog::onGameReset() {
    savedGame().setMoney(0);
    savedGame().setPoint(0);
    saved::kTutorialEnd.set(false);
    notifications::post(notice::kPointUpdate);
    savedGame().setTutorialNo(tutorial::kFirstStep);
    for (int id = 1; id <= kLastCatId; ++id) {
        savedGame().setNeedTapCount(id, 0);
        savedGame().setCharacterTapCount(id, 0);
    }
    Director::instance().replaceScene(LoadingScene::createScene(1, kFromMainScene));
}

void DebugDialog::onClose() {
    trace("onClose");
    close();
}
