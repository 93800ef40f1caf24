#pragma once

#include <string_view>

namespace bake {

inline constexpr std::string_view kInkColor = "#4a2a1c";

/// The paints that an element inherits or sets, as far as the bake has to know them.
struct Pen {
    bool fills = true;
    bool strokes = false;
    bool inked = false;
    /// Whether a fill or stroke opacity is in force.
    bool translucent = false;
    double width = 1;

    /// Takes note of a presentation attribute.
    void set(std::string_view name, std::string_view value);
};

/// How wide to draw an outline of `width` in a picture that is shown at `scale`.
double inkWidth(double width, double scale);

}  // namespace bake
