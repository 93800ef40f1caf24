#pragma once

#include <array>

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

    Sky(engine::Sprite& sky, const Night& night);

    void show(common::TimeDivision division);

private:
    void addMoonAndStars(engine::Node& holder) const;

    engine::Sprite& sky_;
    /// The children of "cloud" that hold what each time of day shows, in the order of the divisions.
    std::array<engine::Node*, 3> holders_{};
    Night night_;
};
