#pragma once

#include "tools/bake/base/Json.h"

namespace bake {

/// Appends the words of a "text" layer as SVG, centred on the origin.
void writeText(std::string& out, const Json& layer);

}  // namespace bake
