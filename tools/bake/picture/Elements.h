#pragma once

#include <initializer_list>
#include <pugixml.hpp>
#include <string_view>

// What the bake has to know of SVG's elements and attributes.
namespace bake {

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names);

bool isShape(std::string_view tag);
/// A paint, a clip or the like, which is referred to and never drawn by itself.
bool isDefinition(std::string_view tag);
/// An attribute that an element passes on to those inside it.
bool isPresentation(std::string_view name);

/// The element's "href", in either spelling; empty when it has none.
std::string_view linkOf(pugi::xml_node node);
/// Whether a <use> is placed in percentages.
bool isRelative(pugi::xml_node use);

}  // namespace bake
