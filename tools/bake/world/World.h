#pragma once

#include "tools/bake/Plan.h"

namespace bake {

/// Plans what is derived from the cats, the stages and the scores.
void planWorld(Plan& plan);

}  // namespace bake
