#pragma once

#include "Classes/scenes/stage/StageLayer.h"

/// The garden, whose car may bring a ghost.
class Main3 : public common::TracedLayer<Main3, StageLayer> {
private:
    const StageTraits& traits() const override;
    void startHorrors() override;
};

using Main3Reader = common::LayoutReader<Main3>;
using Main3Creator = StageCreator<Main3>;
