#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace bake {

/// A self-contained SVG document that is being written.
struct Svg {
    std::string defs;
    std::string body;
    int definitions = 0;

    /// The document, with the rectangle at `x`, `y` of its space stretched over so many pixels.
    std::string document(int pixelsWide, int pixelsHigh, double x, double y, double width,
                         double height) const;
};

std::string svgNumber(double value);

/// "translate(3 4) ", ready to be joined to others.
std::string svgTransform(std::string_view name, std::initializer_list<double> values);

void appendEscaped(std::string& out, std::string_view text);

/// Appends ` name="value"`, unless the value is empty.
void appendAttribute(std::string& out, std::string_view name, std::string_view value);

/// Dissolves the groups inside the <clipPath> in `markup`, which may only hold shapes.
std::string ungroupedClip(const std::string& markup);

}  // namespace bake
