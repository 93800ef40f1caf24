#pragma once

#include "tools/bake/picture/DrawingWriter.h"
#include "tools/bake/picture/Recipe.h"

namespace bake {

/// Appends a layer of a recipe to `svg`. `variation` is what the groups around it ask for.
void writeLayer(Svg& svg, const Json& layer, Variation variation, const Studio& studio);

}  // namespace bake
