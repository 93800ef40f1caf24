#pragma once

#include <vector>

#include "tools/bake/picture/Image.h"

namespace bake {

/// The longest side of a texture that every device takes.
inline constexpr int kPageSide = 2048;

struct PackedPage {
    struct Place {
        size_t index;
        int x, y;
    };

    int width = 0;
    int height = 0;
    std::vector<Place> places;
};

/// Spreads rectangles of these sizes over as few pages as it takes, with `margin` free pixels around each.
std::vector<PackedPage> pack(const std::vector<PixelRect>& sizes, int margin);

}  // namespace bake
