#pragma once

#include "Classes/characters/ButterflyKind.h"
#include "Classes/characters/StillUnderDialogs.h"
#include "Classes/common/Traced.h"

/// A visitor that flutters about the stage until a tap catches it, for a unit of money or, if gold, a point.
class Butterfly : public common::Traced<Butterfly, StillUnderDialogs<engine::Node>> {
public:
    void onEnter() override;

private:
    /// Also turns the picture towards the point.
    engine::Vec2 getWalkRandomPoint();
    void runWalkAnimation();
    void touchEvent();

    ButterflyKind kind_ = ButterflyKind::Normal;
    float moveDuration_ = 3;
    engine::Sprite* picture_ = nullptr;
};
