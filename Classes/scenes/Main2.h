#pragma once

#include "Classes/scenes/stage/StageLayer.h"

/// The living room, whose television and telephone may be haunted.
class Main2 : public common::TracedLayer<Main2, StageLayer> {
public:
    void onEnter() override;

private:
    const StageTraits& traits() const override;
    void switchItemEffects() override;
    void startHorrors() override;

    engine::Sprite* television_ = nullptr;
    horror::Telephone* telephone_ = nullptr;
};

using Main2Reader = common::LayoutReader<Main2>;
using Main2Creator = StageCreator<Main2>;
