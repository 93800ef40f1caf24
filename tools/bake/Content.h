#pragma once

#include "tools/bake/Plan.h"

namespace bake {

/// Reads the content folder into the plan: pictures, tables, layouts and the world.
void planContent(Plan& plan);

}  // namespace bake
