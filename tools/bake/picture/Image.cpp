/*
 * Draws SVG text into pixels with librsvg and cairo, and offers the steps that prepare those
 * pixels for storing: measuring, cropping, bleeding and pasting. Cairo works with premultiplied
 * alpha, so rendering ends by converting to the straight alpha that the other methods and callers
 * expect. A pixel shows as soon as its alpha is not zero, and bleeding relies on that: it puts
 * colour into pixels whose alpha stays zero.
 */
#include "tools/bake/picture/Image.h"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "tools/bake/base/Error.h"

namespace bake {

namespace {

constexpr uint32_t kColorBits = 0x00ffffff;

bool shows(uint32_t pixel) { return pixel > kColorBits; }

// Divides by alpha, so it must not be zero. Half of alpha is added to round: 0x80400000 has red
// 64, and (64 * 255 + 64) / 128 = 128 gives 0x80800000.
uint32_t straightened(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) {
        return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Only pixels that are zero throughout take a colour, and they take it without alpha, so they
// remain invisible.
void fillFrom(uint32_t* pixels, const uint32_t* neighbours, int count) {
    for (int i = 0; i < count; ++i) pixels[i] = pixels[i] ? pixels[i] : neighbours[i] & kColorBits;
}

}  // namespace

bool Image::opaque() const {
    return std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
}

PixelRect Image::bounds(int margin) const {
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* line = row(y);
        const int first = std::find_if(line, line + width, shows) - line;
        if (first == width) continue;
        // The search from the right stops at the furthest end found so far, since a shorter line
        // cannot move it.
        int end = width;
        while (end > right && !shows(line[end - 1])) --end;
        left = std::min(left, first);
        right = end;
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (bottom == 0) return {};
    left = std::max(0, left - margin);
    top = std::max(0, top - margin);
    return {left, top, std::min(width, right + margin) - left, std::min(height, bottom + margin) - top};
}

Image Image::cropped(PixelRect rect) const {
    Image part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) std::copy_n(row(rect.y + y) + rect.x, rect.width, part.row(y));
    return part;
}

void Image::bleed() {
    std::vector<uint32_t> before(width), above(width);
    for (int y = 0; y < height; ++y) {
        // Reading from a copy lets a colour travel one pixel only, instead of running along the
        // whole row.
        std::copy_n(row(y), width, before.begin());
        fillFrom(row(y), before.data() + 1, width - 1);
        fillFrom(row(y) + 1, before.data(), width - 1);
    }
    // The second pass spreads up and down from rows already widened, which also reaches the
    // diagonal neighbours. `above` holds the previous row as it was before this pass.
    for (int y = 0; y < height; ++y) {
        std::copy_n(row(y), width, before.begin());
        fillFrom(row(y), above.data(), width);
        if (y + 1 < height) fillFrom(row(y), row(y + 1), width);
        above.swap(before);
    }
}

// The target needs `extrusion` pixels of room on every side, as nothing is clipped here. Clamping
// the line repeats the first and last rows, corners included.
void Image::paste(const Image& image, int x, int y, int extrusion) {
    for (int line = -extrusion; line < image.height + extrusion; ++line) {
        const uint32_t* from = image.row(std::clamp(line, 0, image.height - 1));
        uint32_t* to = row(y + line) + x;
        std::fill_n(to - extrusion, extrusion, from[0]);
        std::copy_n(from, image.width, to);
        std::fill_n(to + image.width, extrusion, from[image.width - 1]);
    }
}

Image renderSvg(const std::string& svg, int width, int height) {
    Image image(width, height);
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, width, height, width * 4);
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, double(width), double(height)};
        rsvg_handle_render_document(handle, cairo, &viewport, &error);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    if (error) {
        // The message belongs to the error, so it is copied before the error is freed.
        const std::string reason = error->message;
        g_error_free(error);
        throw Error("cannot be drawn: " + reason);
    }
    for (uint32_t& pixel : image.pixels) {
        if (shows(pixel) && pixel >> 24 != 255) pixel = straightened(pixel);
    }
    return image;
}

}  // namespace bake
