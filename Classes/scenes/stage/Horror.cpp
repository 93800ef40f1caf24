/*
 * Produces the horror effects in two ways: three node classes work with timers, while the free
 * functions just start actions on the node they are given. Noises and UnderBed chain single waits
 * and draw each one anew, which keeps their rhythm irregular. UnderBed and Telephone hold plain
 * pointers to the layout's nodes, which have to outlive them.
 */
#include "Classes/scenes/stage/Horror.h"

#include "Classes/common/FillFormat.h"
#include "Classes/common/SoundKeys.h"
#include "Classes/common/Sounds.h"
#include "Classes/scenes/MainScene.h"
#include "Classes/scenes/stage/StageLayer.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Chance.h"

using namespace engine;
using namespace common;

namespace horror {

RefPtr<Noises> Noises::create(int first, int last) {
    auto noises = make<Noises>();
    noises->first_ = first;
    noises->last_ = last;
    return noises;
}

void Noises::restart() {
    unschedule(&Noises::updateHorrorSE);
    awaitNext();
}

void Noises::updateHorrorSE(float) {
    traceOnStage(*this, "updateHorrorSE");
    // Outside horror mode the chain ends here without a new wait, so restart() is needed to bring
    // the noises back.
    if (!MainScene::running()->isHorror()) return;
    Sounds::playSE(fillFormat(sound::kHorrorNoisePattern, randomBetween(first_, last_)));
    // This second and the 1 to 30 of awaitNext() put 2 to 31 seconds between the starts of two
    // noises.
    runAfter(1, [this] { awaitNext(); });
}

void Noises::awaitNext() { scheduleOnce(&Noises::updateHorrorSE, randomBetween(1, 30)); }

RefPtr<UnderBed> UnderBed::create(Node& eyes) {
    auto underBed = make<UnderBed>();
    underBed->eyes_ = &eyes;
    return underBed;
}

void UnderBed::setLurking(bool lurking) {
    // A blink that went on would open the eyes again, whatever bed stands there by then.
    eyes_->stopAllActions();
    eyes_->setVisible(lurking);
    if (lurking) {
        awaitBlink();
    } else {
        unschedule(&UnderBed::updateHorrorUnderBed);
    }
}

// The last part of the blink starts the next wait, so stopping the eyes' actions halfway also ends
// the chain. Between blinks it hangs on the timer alone, which is why setLurking() clears both.
void UnderBed::updateHorrorUnderBed(float) {
    eyes_->runAction(
        act::sequence(act::hide(), act::delay(0.2f), act::show(), act::call([this] { awaitBlink(); })));
}

void UnderBed::awaitBlink() { scheduleOnce(&UnderBed::updateHorrorUnderBed, randomBetween(1, 5)); }

RefPtr<Telephone> Telephone::create(Button& receiver) {
    auto telephone = make<Telephone>();
    telephone->receiver_ = &receiver;
    telephone->bind(receiver, &Telephone::horrorTelTouchEvent);
    return telephone;
}

void Telephone::ring() {
    constexpr float kPatience = 30;
    Sounds::playSE(sound::kTelephoneBell, true);
    receiver_->setVisible(true);
    runAfter(kPatience, [this] { silence(); });
}

// Runs on an answer and again when the patience ends, so it has to tolerate a telephone that is
// already silent.
void Telephone::silence() {
    Sounds::stopSe(sound::kTelephoneBell);
    receiver_->setVisible(false);
}

void Telephone::horrorTelTouchEvent() {
    traceOnStage(*this, "horrorTelTouchEvent");
    silence();
    Sounds::playSE(sound::kTelephoneVoice);
}

void setTelevisionNoise(Sprite& screen, bool noisy) {
    constexpr int kFrameCount = 4;
    // Calling this twice must not stack two animations on the screen.
    screen.stopAllActions();
    screen.setVisible(noisy);
    if (!noisy) return;

    std::vector<Animation::Row> noise;
    for (int number = 1; number <= kFrameCount; ++number)
        noise.push_back({fillFormat("res/stage/main_stage_2/main2_08_5_noise%d.png", number)});
    screen.runAction(
        act::repeatForever(act::animate(Animation::create(noise, 0.1f, Animation::End::RestoresFrame))));
}

// The height is read at the call, not after the delay of 5 to 14 seconds.
void slideIn(Node& figure, float x) {
    figure.runAction(
        act::sequence(act::delay(randomBetween(5, 14)), act::moveTo(10, {x, figure.position().y})));
}

void haunt(Node& ghost) {
    // Transparent before it becomes visible, or the ghost would flash up at full strength.
    ghost.setOpacity(0);
    ghost.setVisible(true);
    ghost.runAction(act::sequence(act::fadeTo(0.5f, 255), act::call([] { Sounds::playSE(sound::kCarGhost); }),
                                  act::fadeTo(5, 0)));
}

}  // namespace horror
