/*
 * Turns a cat's saved tap count into its closeness gauge and celebrates each completed level.
 * charaTapCallback() doesn't count the tap; it redraws the gauge from the saved count and sends a
 * heart towards the status panel. When the count completes a level, setHearts() hands over to
 * completeLevel(), which raises the count and calls setHearts() again.
 */
#include "Classes/characters/CatRules.h"
#include "Classes/characters/ZoomDialog.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/bonus/ReviewDialog.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/general/PicBook.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Chance.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace common;

namespace {

constexpr int kHeartScatter = 300;
constexpr float kHeartFlight = 0.8f;

// An offset from -150 to 149, so the hearts spread around their starting point.
float scatter() { return static_cast<float>(randomBelow(kHeartScatter) - kHeartScatter / 2); }

}  // namespace

void ZoomDialog::setHearts() {
    trace("setHearts");
    const int taps = DataManager::getInstance()->getCharacterTapCount(charaId_);
    const cats::Closeness closeness = cats::closenessAfter(taps);
    if (closeness.level < kPicBookLevels) {
        log("%d段階", closeness.level + 1);
    } else {
        log("全部開放");
    }
    log("点击数:%d per:%f", taps, closeness.percent);
    gauge_->lightLamps(closeness.level);
    gauge_->setPercentage(closeness.percent);
    // closeness.level counts from 0, so completing it at 0 opens level 1 of the picture book.
    if (closeness.completesLevel()) completeLevel(closeness.level + 1);
}

void ZoomDialog::completeLevel(int level) {
    Sounds::playSE(sound::kPicBookUpdate);
    // The flag is not kept per cat: the first cat to reach the last level brings up the review
    // dialog, and later ones don't.
    if (level == kPicBookLevels && !saved::kReviewDialog100.get()) {
        saved::kReviewDialog100.set(true);
        ReviewDialogCreator::createLayer()->showPriority();
    }
    CommonDialogCreator::createLayer(message::kPicBookNew)->showPriority();
    picbook::markNew(charaId_, level);
    // One more tap takes the count off the threshold, so that the level completes only once.
    DataManager::getInstance()->addCharacterTapCount(charaId_, 1);
    // Runs nested inside the setHearts() that called this method, and ends only because the raised
    // count no longer completes a level.
    setHearts();
    tutorial::advanceAt(tutorial::kFillGauge);
}

void ZoomDialog::charaTapCallback() {
    trace("charaTapCallback");
    setHearts();
    const auto [width, height] = Director::instance().winSize();
    Sprite& heart = addChild(Sprite::create("plus_heart_big.png"));
    heart.setPosition({width / 2 + scatter(), 0.7f * height + scatter()});
    heart.runAction(
        act::sequence(act::spawn(act::moveTo(kHeartFlight, statusPanel().position() - Vec2{75, 0}),
                                 act::fadeTo(kHeartFlight, 70)),
                      act::removeSelf()));
}
