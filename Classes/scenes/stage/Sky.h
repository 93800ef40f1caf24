#pragma once

#include "Classes/common/GameTypes.h"
#include "engine/render/Sprite.h"

/// A stage's sky: its colour by the time of day, with drifting clouds or with the moon and the stars.
class Sky {
public:
    /// The least seconds that a star waits, dims and brightens.
    struct Twinkle {
        float wait, dim, brighten;
    };
    struct Night {
        engine::Vec2 moon;
        float moonScale = 1;
        Twinkle stars[2];
    };

    Sky(engine::Sprite& sky, const Night& night) : sky_(sky), cloud_(sky.child("cloud")), night_(night) {}

    void show(common::TimeDivision division);

private:
    void addMoonAndStars(engine::Node& holder) const;

    engine::Sprite& sky_;
    engine::Node& cloud_;
    Night night_;
};
