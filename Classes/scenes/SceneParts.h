#pragma once

#include "engine/scene/Node.h"

// What the play scene and the close-up's scene both have.

void addStageBackground(engine::Node& layer);
/// Puts the tutorial above everything in the running scene, dialogs included.
void addTutorialOverlay();
