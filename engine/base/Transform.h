#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Geometry.h"

namespace engine {

/// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright rectangle around the image of `rect`.
    Rect bounds(Rect rect) const {
        const Vec2 middle = apply(rect.center());
        const float width = std::abs(a) * rect.width + std::abs(c) * rect.height;
        const float height = std::abs(b) * rect.width + std::abs(d) * rect.height;
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }

    /// The point that `apply` takes to `p`; infinitely far away when the map is flat.
    constexpr Vec2 unapply(Vec2 p) const {
        const float determinant = a * d - b * c;
        if (determinant == 0) return {INFINITY, INFINITY};
        const Vec2 q{p.x - tx, p.y - ty};
        return {(d * q.x - c * q.y) / determinant, (a * q.y - b * q.x) / determinant};
    }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Vec2 origin = outer.apply({inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

}  // namespace engine
