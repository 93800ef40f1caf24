#pragma once

#include "Classes/scenes/stage/StageLayer.h"
#include "Classes/scenes/stage/WallClock.h"

/// The room, with its clock, its calendar and the day's flyer on the wall.
class Main1 : public common::TracedLayer<Main1, StageLayer> {
public:
    void onEnter() override;

    void updateStageChange(float elapsed) override;
    void flyerTouchEvent();

private:
    const StageTraits& traits() const override;
    void switchItemEffects() override;
    void startHorrors() override;

    WallClock* clock_ = nullptr;
    std::optional<WallCalendar> calendar_;
    horror::UnderBed* underBed_ = nullptr;
};

using Main1Reader = common::LayoutReader<Main1>;
using Main1Creator = StageCreator<Main1>;
