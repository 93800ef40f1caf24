#pragma once

#include <algorithm>

#include "tools/bake/base/Json.h"

namespace bake {

/// A place in a drawing, y downwards. In JSON it is `[x, y]`.
struct Spot {
    double x = 0;
    double y = 0;
};

/// A rectangle in a drawing, y downwards. In JSON it is `[x, y, width, height]`.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Box around(Spot middle, double width, double height) {
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    double area() const { return width * height; }
    Spot middle() const { return {x + width / 2, y + height / 2}; }
    Box grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    bool contains(Spot spot) const {
        return spot.x >= x && spot.x <= right() && spot.y >= y && spot.y <= bottom();
    }
    bool contains(const Box& other) const {
        return contains(Spot{other.x, other.y}) && contains(Spot{other.right(), other.bottom()});
    }

    /// What both cover; it has no area when they are apart.
    Box overlap(const Box& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }
};

inline void from_json(const Json& json, Spot& spot) { spot = {json.at(0), json.at(1)}; }
inline void to_json(Json& json, const Spot& spot) { json = {spot.x, spot.y}; }
inline void from_json(const Json& json, Box& box) { box = {json.at(0), json.at(1), json.at(2), json.at(3)}; }
inline void to_json(Json& json, const Box& box) { json = {box.x, box.y, box.width, box.height}; }

}  // namespace bake
