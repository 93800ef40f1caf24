/*
 * Lets a butterfly wander between random points of the stage until it is tapped. onEnter settles
 * its kind, picture and speed, and runWalkAnimation then keeps itself going by calling itself at
 * the end of each leg. A tap counts the catch, pays one unit of the kind, may bring a visitor or
 * advance the tutorial, and removes the butterfly. touchEvent needs a running MainScene.
 */
#include "Classes/characters/Butterfly.h"

#include "Classes/characters/HitArea.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/SoundKeys.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/bonus/Prize.h"
#include "Classes/scenes/MainScene.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Chance.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace common;

namespace {

constexpr int kGoldPercent = 2;
constexpr int kTutorialCatches = 5;
constexpr float kStageHeight = 630;

}  // namespace

void Butterfly::onEnter() {
    Traced::onEnter();
    holdStillUnderDialogs();
    // Decided before flutter, which picks the pictures by kind. None is gold during the tutorial,
    // so each catch there adds to the normal count that touchEvent checks.
    if (Common::execProbability(kGoldPercent) && !tutorial::isRunning()) kind_ = ButterflyKind::Gold;
    picture_ = &addChild(Sprite::create());
    picture_->setName("imgButterfly");
    flutter(*picture_, kind_);
    bind(addHitArea(*picture_, 28.25f, 26.5f), &Butterfly::touchEvent);
    // The picture must exist by now, because getWalkRandomPoint flips it.
    setPosition(getWalkRandomPoint());
    // Gives 2.5 to 4.4 seconds, drawn once: each leg takes equally long, so a longer one is flown
    // faster.
    moveDuration_ = 2.5f + static_cast<float>(randomBelow(20)) / 10;
    runWalkAnimation();
}

Vec2 Butterfly::getWalkRandomPoint() {
    const auto [width, height] = Director::instance().winSize();
    // The stage hangs from the top of the window, 630 design units high and scaled with the width.
    // At design width and a height of 960, bottom is 330 and y falls between 330 and 879.
    const int bottom = static_cast<int>(height - width / kDesignSize.width * kStageHeight);
    const auto x = static_cast<float>(20 + randomBelow(static_cast<int>(width) - 120));
    const auto y = static_cast<float>(bottom + randomBelow(static_cast<int>(height) - 80 - bottom));
    // Compares with the position before the move, so the picture is flipped when the target lies
    // to the right or straight above or below.
    picture_->setFlippedX(position().x <= x);
    return {x, y};
}

void Butterfly::runWalkAnimation() {
    runAction(act::sequence(act::moveTo(moveDuration_, getWalkRandomPoint()),
                            act::call([this] { runWalkAnimation(); })));
}

void Butterfly::touchEvent() {
    trace("touchEvent");
    Sounds::playSE(sound::kButterfly);
    DataManager& data = *DataManager::getInstance();
    // Counted before the tutorial check below, so the fifth normal catch already advances it.
    data.addCustomerTapCount(kind_ == ButterflyKind::Gold ? kRareButterfly : kNormalButterfly, 1);
    pay({kind_, 1});

    MainScene& scene = *MainScene::running();
    data.setNowCustomerTouchedTime(scene.stageNo);
    scene.checkCustomerVisit(MainScene::getButterflyVisitInterval());
    if (data.getCustomerTapCount(kNormalButterfly) >= kTutorialCatches)
        tutorial::advanceAt(tutorial::kCatchButterflies);
    // Comes last, since leaving the parent may end this object's life.
    removeFromParent();
}
