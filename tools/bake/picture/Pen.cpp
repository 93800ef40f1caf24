/*
 * Keeps track of the paint in force on an element and adapts outline widths to the size at which a
 * picture is shown.
 */
#include "tools/bake/picture/Pen.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace bake {

namespace {

constexpr double kWidestLine = 6;
constexpr double kBothRims = 8;

}  // namespace

void Pen::set(std::string_view name, std::string_view value) {
    if (value == "inherit") return;
    if (name == "fill") {
        fills = value != "none";
    } else if (name == "stroke") {
        strokes = value != "none";
        inked = std::ranges::equal(value, kInkColor, {}, [](unsigned char c) { return std::tolower(c); });
    } else if (name == "stroke-width") {
        // Text that is no number leaves the former width in place.
        std::from_chars(value.data(), value.data() + value.size(), width);
    } else if (name == "fill-opacity" || name == "stroke-opacity") {
        translucent = true;
    }
}

// Outlines shrink more slowly than the picture. At scale 4 the factor is 0.5: a width of 4 becomes
// 2, while a width of 10 loses only half of 8 and becomes 6.
double inkWidth(double width, double scale) {
    const double factor = std::pow(std::max(scale, 0.1), scale > 1 ? -0.5 : -0.25);
    const double line = width <= kWidestLine ? width : std::min(width, kBothRims);
    return width + line * (factor - 1);
}

}  // namespace bake
