/*
 * Shows how many days of food a cat has left and plays the pouring when the player feeds it. The
 * bowls are never counted down: they are painted from the time of the last feeding and the clock.
 * A tap saves that time, starts the pouring with its sounds, and fills the bowls one beat apart.
 */
#include "Classes/characters/ZoomDialog.h"
#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"

using namespace engine;
using namespace common;

namespace {

constexpr int kBigFrameDays = 10;
/// The pictures of the pouring, its sounds and the bowls all keep this time.
constexpr float kBeat = 0.5f;
constexpr int kPouringPictures = 5;
constexpr int kPouringSounds = 4;

AnimationPtr pouring() {
    frames::addSheet("res/stage/zoom_ui.plist");
    std::vector<Animation::Row> table;
    for (int i = 1; i <= kPouringPictures; ++i) table.push_back({format("care/esa_%02d.png", i)});
    // The last picture has to stay, since runFoodAnimation() fades it out after the animation
    // ends.
    return Animation::create(table, kBeat, Animation::End::KeepsLastFrame);
}

}  // namespace

void ZoomDialog::setUpFood() {
    foodFrame_ = &child(Common::foodMax(charaInfo_) == kBigFrameDays ? "foodBigFrame" : "foodFrame");
    foodFrame_->setVisible(true);
    bind(foodFrame_->child<Button>("btnFood"), &ZoomDialog::foodTouchEvent);
    setFoodStatus(false);
    // Starts transparent, because the pouring fades it in.
    child("imgFood").setOpacity(0);
}

void ZoomDialog::setFoodStatus(bool animated) {
    const int days = DataManager::getInstance()->getCurrentFoodStatus(charaId_, Common::foodMax(charaInfo_));
    log("ZoomDialog::setFoodStatus キャラ:%dの今の満腹度:%d", charaId_, days);
    const Node& bowls = foodFrame_->child("foodStatus");
    // With 3 days left, bowls 1 to 3 are full and the rest empty. When animated, bowl 3 changes
    // after 1.5 seconds.
    for (int i = 1; i <= bowls.childCount(); ++i) {
        const bool full = days >= i;
        log(full ? "打开" : "器空");
        auto& bowl = bowls.child<Sprite>(format("food%d", i));
        const auto show = [&bowl, full] { bowl.setPicture(full ? "care/esa_on.png" : "care/esa_off.png"); };
        if (animated) {
            bowl.runAfter(static_cast<float>(i) * kBeat, show);
        } else {
            show();
        }
    }
}

void ZoomDialog::foodTouchEvent() {
    trace("foodTouchEvent");
    // Saved before the bowls are painted, as setFoodStatus() works out the days from this time.
    DataManager::getInstance()->setLastGiveFoodTime(charaId_, Common::getNowTime());
    runFoodAnimation();
    setFoodStatus(true);
}

void ZoomDialog::runFoodAnimation() {
    // A tap during the pouring still saves the time and repaints the bowls, but starts no second
    // animation or sounds.
    if (std::exchange(feeding_, true)) return;
    child<Sprite>("imgFood").runAction(act::sequence(act::fadeTo(0.1f, 255), act::animate(pouring()),
                                                     act::fadeTo(0.3f, 0),
                                                     act::call([this] { feeding_ = false; })));
    // The count is of repeats after the first call, so 3 gives the 4 sounds.
    schedule(&ZoomDialog::updateFoodSE, kBeat, kPouringSounds - 1, kBeat);
}

void ZoomDialog::updateFoodSE(float) { Sounds::playSE(sound::kFood); }
