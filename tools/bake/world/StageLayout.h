#pragma once

#include "tools/bake/world/Stage.h"

namespace bake {

/// The node tree of a stage. The pictures of its movie cat's group have to be planned already.
Json stageLayout(const Stage& stage, const Plan& plan);

}  // namespace bake
