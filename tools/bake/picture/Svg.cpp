/*
 * Builds SVG text from small pieces. Numbers, transforms and attributes are appended to plain
 * strings, which document() finally wraps with their definitions and a view. Clip markup is the
 * exception: it is parsed with pugixml, rearranged and printed again.
 */
#include "tools/bake/picture/Svg.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

namespace bake {

std::string Svg::document(int pixelsWide, int pixelsHigh, double x, double y, double width,
                          double height) const {
    std::string out = R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none")"
                      R"( font-family="LXGW WenKai, DejaVu Sans" font-weight="bold")";
    appendAttribute(out, "width", std::to_string(pixelsWide));
    appendAttribute(out, "height", std::to_string(pixelsHigh));
    appendAttribute(out, "viewBox",
                    svgNumber(x) + ' ' + svgNumber(y) + ' ' + svgNumber(width) + ' ' + svgNumber(height));
    return out + "><defs>" + defs + "</defs>" + body + "</svg>";
}

std::string svgNumber(double value) {
    char text[32];
    // Going through float gives the shortest text that still reads back as the same float, so 0.1
    // + 0.2 is written as 0.3.
    return {text, std::to_chars(text, std::end(text), static_cast<float>(value)).ptr};
}

std::string svgTransform(std::string_view name, std::initializer_list<double> values) {
    std::string out = std::string(name) + '(';
    for (const double value : values) out += svgNumber(value) + ' ';
    // Replaces the space after the last value, so at least one value is needed.
    out.back() = ')';
    return out + ' ';
}

void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (c == '<' || c == '>' || c == '&' || c == '"') {
            out += "&#" + std::to_string(c) + ';';
        } else {
            out += c;
        }
    }
}

void appendAttribute(std::string& out, std::string_view name, std::string_view value) {
    // Drops the space that svgTransform leaves at the end. For text of spaces only, npos + 1 wraps
    // to 0 and the attribute is omitted.
    value = value.substr(0, value.find_last_not_of(' ') + 1);
    if (value.empty()) return;
    out.append(" ").append(name).append("=\"");
    appendEscaped(out, value);
    out += '"';
}

std::string ungroupedClip(const std::string& markup) {
    pugi::xml_document document;
    document.load_string(markup.c_str());
    pugi::xml_node clip = document.select_node("//clipPath").node();
    // A nested group moves up like any other child and is dissolved in a later round, so
    // transforms add up over all levels.
    while (const pugi::xml_node group = clip.child("g")) {
        while (pugi::xml_node child = group.first_child()) {
            // The group's transform comes first, as it is the outer one: translate(5 0) around
            // scale(2) becomes "translate(5 0) scale(2)". With neither present, only the joining
            // space is left.
            const std::string transform = std::string(group.attribute("transform").value()) + ' ' +
                                          child.attribute("transform").value();
            child.remove_attribute("transform");
            if (transform != " ") child.append_attribute("transform") = transform.c_str();
            // Shapes would lose the rule they inherit from the group, so it is copied unless they
            // have their own.
            if (!child.attribute("clip-rule")) child.append_copy(group.attribute("clip-rule"));
            clip.insert_move_before(child, group);
        }
        clip.remove_child(group);
    }
    std::ostringstream out;
    document.print(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace bake
