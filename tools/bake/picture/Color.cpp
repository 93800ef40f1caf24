/*
 * Checks, formats and reads colours in the hexadecimal notation of SVG.
 */
#include "tools/bake/picture/Color.h"

#include <cstdio>

namespace bake {

bool isHexColor(std::string_view text) {
    const size_t size = text.size();
    // The size is tested first, so text[0] is not read from an empty text.
    return (size == 4 || size == 5 || size == 7 || size == 9) && text[0] == '#' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

std::string hexColor(uint32_t color) {
    // Room for "#", six digits and the final zero. The mask keeps it to six digits, and 0xff is
    // padded to "#0000ff".
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", color & 0xffffff);
    return text;
}

std::string colorOf(const Json& object, const std::string& key) {
    const Json& color = required(object, key);
    if (!color.is_string() || !isHexColor(color.get<std::string>())) {
        throw Error('"' + key + "\" takes a colour such as \"#fffaf0\", not " + color.dump());
    }
    return color;
}

}  // namespace bake
