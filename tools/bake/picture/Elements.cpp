/*
 * Sorts SVG tags and attributes by fixed lists and prefixes, and reads two details of a node; the
 * functions keep no state and compare names exactly as spelled.
 */
#include "tools/bake/picture/Elements.h"

#include <algorithm>

namespace bake {

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

bool isShape(std::string_view tag) {
    return isOneOf(tag, {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text"});
}

bool isDefinition(std::string_view tag) {
    return isOneOf(tag,
                   {"linearGradient", "radialGradient", "pattern", "clipPath", "mask", "filter", "marker"});
}

// The prefixes take in whole families, so "fill-opacity" and "stroke-width" count as well.
bool isPresentation(std::string_view name) {
    return name.starts_with("fill") || name.starts_with("stroke") || name.starts_with("font") ||
           isOneOf(name, {"color", "text-anchor", "paint-order"});
}

// A plain "href" wins; "xlink:href" is the default for an element without one.
std::string_view linkOf(pugi::xml_node node) {
    return node.attribute("href").as_string(node.attribute("xlink:href").value());
}

bool isRelative(pugi::xml_node use) {
    return std::string_view(use.attribute("x").value()).ends_with('%') ||
           std::string_view(use.attribute("y").value()).ends_with('%');
}

}  // namespace bake
