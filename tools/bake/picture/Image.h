#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels as 0xAARRGGBB with straight alpha, in rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    uint32_t* row(int y) { return pixels.data() + size_t(y) * width; }
    const uint32_t* row(int y) const { return pixels.data() + size_t(y) * width; }

    bool opaque() const;

    /// The rectangle around all that shows and `margin` more pixels, as far as the image has them. It is
    /// empty when nothing shows.
    PixelRect bounds(int margin) const;

    Image cropped(PixelRect rect) const;

    /// Gives the transparent pixels along an edge the colour of that edge, which filtering would otherwise
    /// mix with black.
    void bleed();

    /// Copies `image` to `x`, `y` and repeats its outermost pixels `extrusion` times around it.
    void paste(const Image& image, int x, int y, int extrusion);
};

Image renderSvg(const std::string& svg, int width, int height);

}  // namespace bake
