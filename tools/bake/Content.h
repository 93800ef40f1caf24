#pragma once

#include "tools/bake/Plan.h"

namespace bake {

/// Reads the sources that say themselves what they become: pictures, layouts and tables.
void planPlainSources(Plan& plan);

/// Reads all of the content folder into the plan: the plain sources, then the world.
void planContent(Plan& plan);

}  // namespace bake
