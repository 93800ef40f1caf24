/*
 * Counts a paw print's taps down and swaps it for the cat at zero. Each tap first turns the sub
 * stage to the one where the cat lives, then adds its value to one of two saved counters, for
 * unlocking or for returning, depending on away_. The digits are redrawn from the saved count, so
 * the button holds no number of its own. At zero the cat's saved state is set before the sub stage
 * is rebuilt, and the button then removes itself.
 */
#include "Classes/characters/MainCharaButton.h"

#include "Classes/characters/CatRules.h"
#include "Classes/characters/SubLayer.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "Classes/common/SoundKeys.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/PicBook.h"
#include "Classes/scenes/MainScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

namespace {

/// The tutorial lets the player tap this often before it goes on explaining.
constexpr int kTutorialFirstTaps = 5;
constexpr Size kDigitSize{20, 22};
constexpr int kAboveCats = 1000;
constexpr float kNewCatFoodDays = 2;
constexpr float kReturningCatFoodDays = 0.5f;

}  // namespace

RefPtr<MainCharaButton> MainCharaButton::create(CharaId id, CharaInfo charaInfo, Vec2 position, bool away) {
    return make<MainCharaButton>(id, std::move(charaInfo), position, away);
}

bool MainCharaButton::init(CharaId id, CharaInfo charaInfo, Vec2 position, bool away) {
    if (!Traced::init()) return false;
    id_ = id;
    charaInfo_ = std::move(charaInfo);
    away_ = away;
    setPicture("nikukyu.png");
    setPosition(position);
    setTag(id);
    bind(*this, &MainCharaButton::touchEvent);

    digits_ = &addChild(Node::create());
    digits_->setAnchor({0.5f, 0.5f});
    digits_->setPosition(contentSize().center() + Vec2{3, 0});
    setTapCount();
    return true;
}

int MainCharaButton::remainingTaps() const {
    return away_ ? cats::tapsToReturn(id_) : cats::tapsToUnlock(charaInfo_);
}

void MainCharaButton::setTapCount() {
    digits_->removeAllChildren();
    const int remaining = remainingTaps();
    float width = 0;
    // At 0 the string is empty and no digit is drawn. For 50 the digits stand at x 8 and 28 and
    // the node becomes 40 wide; its centre anchor keeps numbers of any length in the middle of the
    // paw.
    for (const char digit : remaining > 0 ? std::to_string(remaining) : "") {
        digits_->addChild(Sprite::create(format("number/nikukyu_%c.png", digit))).setPosition({8 + width, 0});
        width += kDigitSize.width;
    }
    digits_->setContentSize({width, kDigitSize.height});
}

void MainCharaButton::touchEvent() {
    // While the tutorial runs, only the paw print of its own cat reacts.
    if (tutorial::isRunning() && id_ != tutorial::kCat) return;
    const int value = cats::pawTapValue();
    // Must come before the tap is saved, as it compares the taps still missing with the value of
    // this one.
    advanceTutorial(value);

    DataManager& data = *DataManager::getInstance();
    const MainScene& scene = *MainScene::running();
    // setSubLayer reads the number back from the saved data, so it has to be stored first.
    data.setSubLayerNo(scene.stageNo, charaInfo_.at("subLayerNo").asInt());
    scene.subLayer->setSubLayer();

    if (value > 1) showBonusMark(value);
    if (away_) {
        data.addLeaveHomeNeedTap(id_, value);
    } else {
        data.addNeedTapCount(id_, value);
    }
    setTapCount();
    if (remainingTaps() == 0) {
        // The order matters: rebuild() shows only cats that are at home, and for a returning cat
        // that becomes true in welcomeCat.
        welcomeCat();
        scene.subLayer->rebuild();
        removeFromParent();
    }
    // The button may already be destroyed here, so nothing after the removal may touch its
    // members.
    Sounds::playSE(sound::kPawTap);
}

// With 3 taps missing, a tap worth 4 counts as unlocking, since reaching or passing the goal is
// enough.
void MainCharaButton::advanceTutorial(int tapValue) const {
    const bool tappedEnough = DataManager::getInstance()->getNeedTapCount(id_) >= kTutorialFirstTaps;
    const bool unlocks = cats::tapsToUnlock(charaInfo_) <= tapValue;
    if ((tappedEnough && tutorial::isAt(tutorial::kTapPaw)) ||
        (unlocks && tutorial::isAt(tutorial::kUnlockCat)))
        tutorial::advance();
}

void MainCharaButton::showBonusMark(int tapValue) const {
    // The mark goes among the stage's cats to be drawn above them, and so outlives a paw print
    // that this tap removes. The paw's position is used unchanged, which relies on both containers
    // having the same origin.
    Node& stageCats = parent()->parent()->child("characters");
    Sprite& mark = stageCats.addChild(Sprite::create(tapValue == 2 ? "bonus_tap.png" : "bonus_tap2.png"));
    mark.setZ(kAboveCats);
    mark.setAnchor({0.5f, 0});
    mark.setPosition(position() + Vec2{0, contentSize().height / 2});
    mark.runAction(act::sequence(act::moveBy(0.2f, {0, 15}), act::removeSelf()));
}

void MainCharaButton::welcomeCat() const {
    notifications::postTagged(notice::kOpenCharacter, id_);
    DataManager& data = *DataManager::getInstance();
    data.setFoodStatus(id_, away_ ? kReturningCatFoodDays : kNewCatFoodDays, Common::foodMax(charaInfo_));
    // Also for a new cat: one that was away when a reset locked it again still has the flag.
    data.setIsLeavingHome(id_, false);
    // A returning cat keeps its first opening time and is not marked as new again.
    if (away_) return;
    data.setCharacterOpenTime(id_, Common::getNowTime());
    picbook::markNew(id_, 0);
}
