#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"

namespace engine {

/// What a ".fnt" file says: the height of a line, the pictures of its pages and where each glyph lies on
/// them.
struct FontFile {
    struct Glyph {
        int page = 0;
        Rect source;
        /// From the pen to the picture's left edge, and from the top of the line down to its top.
        Vec2 offset;
        float advance = 0;
    };

    float lineHeight = 0;
    /// The full path of each page's picture, by the page's id.
    std::map<int, std::string> pages;
    std::unordered_map<char32_t, Glyph> glyphs;

    /// A DataError when the file is missing or damaged.
    static FontFile read(const std::string& path);
};

}  // namespace engine
