#pragma once

#include "tools/bake/Plan.h"

namespace bake {

/// Plans the music, the effects and the voices.
void planSounds(Plan& plan);

}  // namespace bake
