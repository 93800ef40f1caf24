#pragma once

#include <cstdint>
#include <string>

#include "tools/bake/base/Cache.h"
#include "tools/bake/output/Glyphs.h"

namespace bake {

inline constexpr auto kMainFont = "res/fonts/main.fnt";
inline constexpr auto kSubFont = "res/fonts/sub.fnt";

/// The bitmap font at `path` and its pages, with glyphs of the colour 0xRRGGBB.
FileSet fontFiles(const std::string& path, const Glyphs& glyphs, uint32_t color, Cache& cache);

}  // namespace bake
