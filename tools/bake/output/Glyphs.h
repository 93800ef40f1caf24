#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// The characters that a font should have. Each comes with a file that shows it, to blame if no typeface has
/// it, or with "" if the font may do without.
using Glyphs = std::map<char32_t, std::string>;

Glyphs printableAscii();

/// Adds the characters of the string literals in `text`, which is JSON or C++. Those of a statement that
/// writes to the log are never drawn, and so not insisted on.
void collectGlyphs(Glyphs& glyphs, std::string_view text, const std::string& source);

}  // namespace bake
