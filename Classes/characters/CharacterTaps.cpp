/*
 * Turns taps on a cat into motions, saved counts and notices. A tap in the sub stage plays one
 * motion and tells the rest of the scene which cat was meant; taps in the close-up also fill the
 * gauge and, if quick enough, lead into petting. Cat 7 can set off a chain: its motion posts a
 * notice, cat 9 answers with a motion of its own, and the end of that one calls leaveHome, which
 * saves the absence and reloads the scene.
 */
#include "Classes/characters/CatRules.h"
#include "Classes/characters/Character.h"
#include "Classes/characters/HitArea.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Saturate.h"
#include "Classes/common/SoundKeys.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/scenes/LoadingScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

namespace {

constexpr int kOnaraPercent = 30;
constexpr float kContinuityWindow = 0.7f;

void addOnaraCloud(Node& parent) {
    Sprite& cloud = parent.addChild(Sprite::create("chara7_effect.png"));
    cloud.setPosition({-186, -20});
    cloud.setOpacity(0);
    // Cats are looked up in this parent by their id as tag; 0 is the value that stands for no cat.
    cloud.setTag(0);
    cloud.setZ(100);
    cloud.runAction(
        act::sequence(act::fadeTo(0.5f, 255), act::delay(3), act::fadeTo(0.4f, 0), act::removeSelf()));
}

/// The tutorial has one step that waits for a full gauge. Filled at any other, the gauge would put its notice
/// in the arrow's way and might leave no level for that step.
bool gaugeMustWait(int taps) {
    return tutorial::isRunning() && !tutorial::isAt(tutorial::kFillGauge) &&
           cats::closenessAfter(taps).completesLevel();
}

}  // namespace

void Character::addButton() {
    if (viewType_ == CharaViewType::SubStage) {
        log("ボタンセットscaleTypeSub");
        bind(addHitArea(*this, 37.5f, 37.5f), &Character::touchEvent);
    } else if (viewType_ == CharaViewType::CloseUp) {
        log("ボタンセットscaleTypeZoom");
        bind(addHitArea(*this, 45, 37.5f), &Character::zoomTouchEvent);
    }
}

void Character::touchEvent() {
    tutorial::advanceAt(tutorial::kTapCat, 1);
    // tappable_ is cleared by a tap and set again when a motion ends, so a tap motion cannot be
    // restarted halfway. An idling cat accepts a tap whatever the flag says.
    if (motionKey_ != motion::kNormal && !tappable_) return;
    if (charaId_ == kTootingCat) {
        // Cat 7 toots only if cat 9 is beside it in the sub stage, and the chance is drawn only
        // then. Either way the choice replaces the tap key from the table.
        const bool toots =
            parent() && parent()->findChildByTag(kFleeingCat) && Common::execProbability(kOnaraPercent);
        nextTapKey_ = toots ? motion::kOneTapOnara : motion::kOneTap;
    }
    // Forgets the voice still sounding, so that playSounds does not skip the one of the new
    // motion.
    voiceId_ = 0;
    tappable_ = false;
    interruptWith(nextTapKey_, false);
    notifications::postTagged(notice::kSubLayerCharacterTapped, charaId_);
}

void Character::zoomTouchEvent() {
    DataManager& data = *DataManager::getInstance();
    const int taps = data.getCharacterTapCount(charaId_);
    log("Character::zoomTouchEvent %d tapCount:%d", charaId_, taps);
    // A tap that has to wait is not saved, but it still gets its sound, notice and motion. The sum
    // saturates, so a count at its upper limit does not wrap round.
    if (!gaugeMustWait(saturatingAdd(taps, 1))) data.addCharacterTapCount(charaId_, 1);
    notifications::post(notice::kZoomCharacterTapping);
    tutorial::advanceAt(tutorial::kLookAtGauge);
    Sounds::playSE(sound::kCatTap);

    if (motionKey_ == motion::kNormal) {
        const Value* petted = currentMotion_.find("nextContinuityKey");
        if (!petted) return interruptWith(nextTapKey_, false);
        // The count starts at 0 with the motion, so the third tap within one round of idling
        // begins the petting. In the last branch below it is the second tap, and only taps within
        // the open window count.
        if (++continuityCount_ > 2) interruptWith(petted->asString(), true);
    } else if (motionKey_ == motion::kContinuity) {
        ++continuityCount_;
        log("連続タップモーション中 :%d", continuityCount_);
        tutorial::advanceAt(tutorial::kPetQuickly, 2);
    } else if (continuityWindowOpen_ && ++continuityCount_ > 1) {
        interruptWith(continuityKey_, true);
    }
}

void Character::interruptWith(const std::string& key, bool repeat) {
    // Drops the old motion's closing call; otherwise onMotionFinished would also run for the
    // motion that was cut off.
    stopAllActions();
    setMotion(key, repeat);
}

void Character::updateContinuityWindow() {
    if (const Value* petted = currentMotion_.find("nextContinuityKey")) {
        continuityKey_ = petted->asString();
        continuityWindowOpen_ = true;
    }
    // A motion without the key inherits a window that is still open, and has it closed 0.7 seconds
    // after its own start.
    if (continuityWindowOpen_) runAfter(kContinuityWindow, [this] { continuityWindowOpen_ = false; });
}

void Character::startOnaraEvent() {
    if (charaId_ == kTootingCat && motionKey_ == motion::kOneTapOnara) {
        addOnaraCloud(*parent());
        notifications::post(notice::kSubStageChara7Onara);
    } else if (charaId_ == kFleeingCat && motionKey_ == motion::kOnara) {
        // From here until it is gone, the cat can no longer be tapped.
        child(kHitAreaName).setVisible(false);
    }
}

void Character::onaraCallback() {
    // Every cat on screen hears the notice, in each view; only cat 9 in the sub stage responds.
    if (charaId_ != kFleeingCat || viewType_ != CharaViewType::SubStage) return;
    trace("onaraCallback");
    interruptWith(motion::kOnara, true);
}

void Character::leaveHome() {
    setVisible(false);
    DataManager& data = *DataManager::getInstance();
    data.setIsLeavingHome(charaId_, true);
    // The count of return taps starts afresh, so the paw print asks for the full number again.
    data.setLeaveHomeNeedTap(charaId_, 0);

    // The wait has a node of its own: the stage must lose its cat even if the sub stage is rebuilt meanwhile.
    auto& wait = Director::instance().runningScene()->addChild(make<StillUnderDialogs<Node>>());
    wait.holdStillUnderDialogs();
    // Captures the shared data and not the cat, which may be gone when the delay ends.
    wait.runAfter(0.5f, [&data] {
        Director::instance().replaceScene(
            LoadingScene::createOnaraAfterScene(data.getMainStageType(), kFromMainScene));
    });
}
