#pragma once

#include "engine/ui/Button.h"

/// What the horror items do. The classes are unseen nodes that keep an effect's timers.
namespace horror {

/// An eerie noise now and then, for as long as the play scene is in horror mode.
class Noises : public engine::Node {
public:
    /// Draws from the sounds with these numbers and those between.
    static engine::RefPtr<Noises> create(int first, int last);

    void restart();
    void updateHorrorSE(float);

private:
    void awaitNext();

    int first_ = 1;
    int last_ = 1;
};

/// The blinking thing under the bed.
class UnderBed : public engine::Node {
public:
    static engine::RefPtr<UnderBed> create(engine::Node& eyes);

    void setLurking(bool lurking);
    void updateHorrorUnderBed(float);

private:
    void awaitBlink();

    engine::Node* eyes_ = nullptr;
};

/// The telephone that rings until it is answered, or for half a minute.
class Telephone : public engine::Node {
public:
    static engine::RefPtr<Telephone> create(engine::Button& receiver);

    void ring();
    void silence();
    void horrorTelTouchEvent();

private:
    engine::Button* receiver_ = nullptr;
};

void setTelevisionNoise(engine::Sprite& screen, bool noisy);
/// After a while the figure creeps sideways to `x`, and stays.
void slideIn(engine::Node& figure, float x);
/// The ghost flares up, wails and fades away.
void haunt(engine::Node& ghost);

}  // namespace horror
