/*
 * Writes a text layer as one SVG text element per line, centred vertically around the origin.
 * textLines places the lines, and writeText wraps them in a group with the font size, anchor and
 * colours, using the same lines twice when there is an outline.
 */
#include "tools/bake/picture/Text.h"

#include <algorithm>
#include <sstream>

#include "tools/bake/picture/Color.h"
#include "tools/bake/picture/Svg.h"

namespace bake {
namespace {

// In font sizes: how far the baseline lies below the middle of the ink, and how wide an outline is drawn.
constexpr double kBaseline = 0.36;
constexpr double kOutlineWidth = 0.2;
constexpr double kLineHeight = 1.25;
// Each mark takes several bytes in UTF-8, so lines are compared with strings rather than single
// characters.
constexpr std::array kAiryMarks{"！", "？", "。", "，"};

std::string textLines(const Json& layer, double fontSize) {
    const std::string text = layer["text"].get<std::string>();
    const double lineHeight = layer.value("lineHeight", fontSize * kLineHeight);
    // Moves up by half a line height per line break. Two lines at size 32 and line height 40 start
    // at 11.52 - 20 = -8.52, and the second follows at 31.48.
    double y = fontSize * kBaseline - lineHeight * std::ranges::count(text, '\n') / 2;
    const bool centered = layer.value("align", "center") == "center";
    std::string out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line); y += lineHeight) {
        // A full-width mark is mostly air, which would push a centred line to the left.
        const bool airy =
            centered && std::ranges::any_of(kAiryMarks, [&](auto mark) { return line.ends_with(mark); });
        out += R"(<text xml:space="preserve")";
        // A quarter of the font size to the right, such as 8 at size 32.
        if (airy) appendAttribute(out, "x", svgNumber(fontSize / 4));
        appendAttribute(out, "y", svgNumber(y));
        out += '>';
        appendEscaped(out, line);
        out += "</text>";
    }
    return out;
}

}  // namespace

void writeText(std::string& out, const Json& layer) {
    static const std::map<std::string, std::string> kAnchors{
        {"left", "start"}, {"center", "middle"}, {"right", "end"}};
    const auto anchor = kAnchors.find(layer.value("align", "center"));
    if (anchor == kAnchors.end()) throw Error("\"align\" is left, center or right");
    const double fontSize = layer.value("fontSize", 32.0);
    const std::string lines = textLines(layer, fontSize);

    out += "<g";
    appendAttribute(out, "font-size", svgNumber(fontSize));
    appendAttribute(out, "text-anchor", anchor->second);
    appendAttribute(out, "fill", layer.contains("color") ? colorOf(layer, "color") : hexColor(kTextColor));
    out += '>';
    // The stroked copy comes first and the plain one covers its inner half. At size 32 the stroke
    // is 6.4 wide, of which 3.2 remains visible around the letters.
    if (layer.contains("outline")) {
        out += R"(<g stroke-linejoin="round")";
        appendAttribute(out, "stroke", colorOf(layer, "outline"));
        appendAttribute(out, "stroke-width", svgNumber(fontSize * kOutlineWidth));
        out += '>' + lines + "</g>";
    }
    out += lines + "</g>";
}

}  // namespace bake
