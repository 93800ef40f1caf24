#pragma once

#include "tools/bake/picture/DrawingWriter.h"
#include "tools/bake/picture/Recipe.h"

namespace bake {

/// Appends a layer of a recipe to `svg`. `variation` is what the groups around it ask for.
void writeLayer(Svg& svg, const Json& layer, Variation variation, const Studio& studio);

/// The value of a key that holds a colour.
std::string colorOf(const Json& object, const std::string& key);

}  // namespace bake
