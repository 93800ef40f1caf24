/*
 * Runs the visit of the cat that offers videos. A tap opens the offer, and the notice of a
 * finished video raises the cat's count in DataManager, fills the gauge and sends the cat away.
 * Level and percentage are derived from that count each time, so it has to be raised before the
 * hearts are drawn. create() sets the nodes and the gauge, which onEnter() already uses.
 */
#include "Classes/scenes/stage/MovieCharacter.h"

#include "Classes/Ads/AdManager.h"
#include "Classes/characters/HitArea.h"
#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/general/PicBook.h"
#include "Classes/scenes/stage/StageLayer.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace common;

namespace {

constexpr int kAppearancePercent = 50;
constexpr float kGaugeStepTime = 0.08f;
// From 0 to 100 takes 34 steps of 0.08 seconds, about 2.7 seconds, so the bar is full before the
// cat leaves after 3.5.
constexpr float kGaugeStep = 3;
constexpr int kFlyingHearts = 4;
constexpr float kStayAfterVideo = 3.5f;
constexpr float kFadeTime = 2;

// The cat stays away while taps are doubled, up to and including the second in which that ends,
// and during the tutorial.
bool hasVideoToOffer() {
    return Ads::AdManager::canShowVideo() &&
           DataManager::getInstance()->canShowVideoAdTimeLimit(kMovieCharacterVideo) &&
           Common::getNowTime() > Common::getTapDoubleEnd() && !tutorial::isRunning();
}

}  // namespace

RefPtr<MovieCharacter> MovieCharacter::create(Node& group, CharaId charaId) {
    auto self = make<MovieCharacter>();
    self->charaId_ = charaId;
    self->group_ = &group;
    self->cat_ = &group.child(fillFormat("imgMovieChara%d", charaId));
    self->surprise_ = &group.child("imgSurprised");
    self->gauge_.emplace(group);
    return self;
}

void MovieCharacter::onEnter() {
    Node::onEnter();
    observe(notice::kAdMovieFinishMovieCharacter, &MovieCharacter::charaMovieFinishCallback);
    observe(notice::kAdMovieFinish, &MovieCharacter::movieFinishCallback);
    setHearts();
}

void MovieCharacter::appearByChance() {
    if (!Common::execProbability(kAppearancePercent) || !hasVideoToOffer()) return group_->setVisible(false);

    // The target is a fixed point 30 above the start: the first jump lifts the mark there, and the
    // later ones hop on the spot.
    const Vec2 raised = surprise_->position() + Vec2{0, 30};
    surprise_->runAction(act::repeatForever(act::sequence(act::jumpTo(0.3f, raised, 15, 1), act::delay(1))));
    // onEnter() may have shown the gauge; it stays hidden until a video has been watched.
    gauge_->setVisible(false);
    for (Node* picture : {surprise_, cat_})
        bind(picture->child<Button>(kHitAreaName), &MovieCharacter::movieCharacterTouchEvent);
}

void MovieCharacter::setHearts() {
    const cats::Closeness hearts = cats::closenessAtRest(views());
    setPoints(hearts.level);
    gauge_->setPercentage(hearts.percent);
    gauge_->setVisible(true);
}

void MovieCharacter::setHeartsAnime() {
    const cats::Closeness reached = cats::closenessAfterViews(views());
    // At 100 the new lamps have to wait until the bar is seen to be full; updateHearts() lights
    // them then.
    if (reached.percent < 100) setPoints(reached.level);
    targetPercent_ = reached.percent;
    // The bar only grows. If it stands at 80 and the target is 20, a new level has begun and it
    // fills from 0; from 40 to 60 it simply goes on.
    gauge_->setPercentage(gauge_->percentage() > targetPercent_ ? 0 : gauge_->percentage());
    gauge_->setVisible(true);

    if (targetPercent_ > 0) schedule(&MovieCharacter::updateHearts, kGaugeStepTime);
    // The first call and three repeats make four hearts.
    schedule(&MovieCharacter::updateHeartPlusAnime, 0.2f, kFlyingHearts - 1);
    runAfter(kStayAfterVideo, [this, reached] { takeLeave(reached); });
}

// Steps of 3 can pass the target: from 40 towards 60 the bar stops at 61, so the label is set to
// the target itself.
void MovieCharacter::updateHearts(float) {
    if (gauge_->percentage() >= targetPercent_) {
        gauge_->setLabel(targetPercent_);
        return unschedule(&MovieCharacter::updateHearts);
    }
    gauge_->setPercentage(gauge_->percentage() + kGaugeStep);
    if (gauge_->percentage() == 100) setPoints(cats::closenessAtRest(views()).level);
}

void MovieCharacter::updateHeartPlusAnime(float) {
    auto& heart = group_->addChild(Sprite::create("plus_heart.png"));
    heart.setPosition(cat_->position() + Vec2{20, 0});
    // Each heart flies to the gauge, fades and removes itself, so none pile up in the group.
    heart.runAction(act::sequence(act::moveTo(0.5f, gauge_->frame().position()), act::fadeTo(0.2f, 0),
                                  act::removeSelf()));
}

void MovieCharacter::charaMovieFinishCallback() {
    traceOnStage(*this, "charaMovieFinishCallback");
    // No further tap may open the offer while the hearts are filling.
    cat_->child(kHitAreaName).setVisible(false);
    DataManager::getInstance()->addCharacterMovieCount(charaId_, 1);
    setHeartsAnime();
}

void MovieCharacter::movieFinishCallback() {
    traceOnStage(*this, "movieFinishCallback");
    group_->setVisible(false);
}

int MovieCharacter::views() const { return DataManager::getInstance()->getCharacterMovieCount(charaId_); }

void MovieCharacter::movieCharacterTouchEvent() {
    traceOnStage(*this, "movieCharacterTouchEvent");
    CommonDialogCreator::createMovieCharacter(Common::getCharaInfo(charaId_))->showPriority();
    surprise_->setVisible(false);
}

// `reached` was worked out when the video ended. Completing a level opens the picture book's next
// entry: with level 2 reached, number 3 is marked as new.
void MovieCharacter::takeLeave(cats::Closeness reached) {
    group_->runAction(act::fadeTo(kFadeTime, 0));
    gauge_->bar().runAction(act::fadeTo(kFadeTime, 0));
    setPoints(reached.level);
    if (!reached.completesLevel()) return;

    CommonDialogCreator::createLayer(message::kPicBookNew)->showPriority();
    picbook::markNew(charaId_, reached.level + 1);
}
