/*
 * Small value types for two-dimensional layout, all passed by copy. Equality is generated field by
 * field and compares floats exactly, so two positions that differ by a rounding error are unequal.
 * A rectangle is held as its corner with the smallest x and y plus its extent, and the functions
 * here take that extent to be zero or more.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// A point or an offset. In the scene graph y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // All four edges belong to the rectangle, so {0, 0, 10, 10} and {10, 0, 10, 10} both contain
    // the point (10, 5).
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    friend constexpr bool operator==(Rect, Rect) = default;
};

/// What two rectangles share; without width or height when that is nothing.
inline Rect overlap(Rect a, Rect b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    // Clamped because disjoint spans give a negative length: 0..10 and 15..20 have left 15, and
    // min(10, 20) - 15 = -5 becomes width 0.
    return {left, top, std::max(0.0f, std::min(a.x + a.width, b.x + b.width) - left),
            std::max(0.0f, std::min(a.y + a.height, b.y + b.height) - top)};
}

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace engine
