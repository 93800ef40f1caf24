/*
 * Parses the text form of a bitmap font line by line, telling lines apart by their first word and
 * skipping those it does not use. Each line is wrapped in a Line, which finds fields by name and
 * throws a DataError when one is missing or unusable.
 */
#include "engine/render/FontFile.h"

#include <charconv>
#include <sstream>

#include "engine/base/Error.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// A line of the file, such as `char id=65 x=2 y=2`.
struct Line {
    // Both refer to the caller's strings, so a Line and the views it gives last only until the
    // next line is read.
    const std::string& path;
    std::string_view text;

    std::string_view field(const std::string& key) const {
        // The space and the equals sign keep "x" from matching within "xoffset=" or "max=". In
        // `char id=65 x=2 y=2`, the rest for "x" is `2 y=2`, cut at the space to `2`.
        const auto start = text.find(" " + key + "=");
        if (start == text.npos) throw DataError(path + ": a line has no \"" + key + "\"");
        const std::string_view rest = text.substr(start + key.size() + 2);
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
    }

    int integer(const std::string& key) const {
        const std::string_view digits = field(key);
        int value = 0;
        if (std::from_chars(digits.begin(), digits.end(), value).ec != std::errc() || value > 0x10ffff ||
            value < -0x10ffff) {
            throw DataError(path + ": \"" + key + "\" is not a usable number");
        }
        return value;
    }

    float pixels(const std::string& key) const { return static_cast<float>(integer(key)); }
};

}  // namespace

FontFile FontFile::read(const std::string& path) {
    FontFile font;
    std::istringstream lines(files::read(path));
    for (std::string text; std::getline(lines, text);) {
        const Line line{path, text};
        if (text.starts_with("common ")) {
            font.lineHeight = line.pixels("lineHeight");
        } else if (text.starts_with("page ")) {
            // The picture lies beside the font: "fonts/a.fnt" gives "fonts/". Without a slash,
            // npos + 1 is 0 and the prefix is empty.
            font.pages[line.integer("id")] = path.substr(0, path.rfind('/') + 1).append(line.field("file"));
        } else if (text.starts_with("char ")) {
            const int page = line.integer("page");
            // Page lines must therefore come before the glyphs that use them.
            if (!font.pages.contains(page))
                throw DataError(path + ": a glyph lies on a page that is not listed");
            font.glyphs[static_cast<char32_t>(line.integer("id"))] = {
                page,
                {line.pixels("x"), line.pixels("y"), line.pixels("width"), line.pixels("height")},
                {line.pixels("xoffset"), line.pixels("yoffset")},
                line.pixels("xadvance")};
        }
    }
    if (font.lineHeight <= 0 || font.glyphs.empty()) throw DataError(path + ": not a bitmap font");
    return font;
}

}  // namespace engine
