#include "engine/render/BitmapFont.h"

#include <charconv>
#include <map>
#include <sstream>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> cache;

/// A line of the file, such as `char id=65 x=2 y=2`.
struct Line {
    const std::string& path;
    std::string_view text;

    std::string_view field(const std::string& key) const {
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

std::shared_ptr<const BitmapFont> BitmapFont::get(const std::string& file) {
    const std::string path = files::resolve(file);
    if (path.empty()) throw DataError(file + ": no such font");
    auto& font = cache[path];
    if (!font) font = std::make_shared<const BitmapFont>(path);
    return font;
}

void BitmapFont::clearCache() { cache.clear(); }

BitmapFont::BitmapFont(const std::string& path) : path_(path) {
    std::map<int, RefPtr<Texture>> pages;
    std::istringstream lines(files::read(path));
    for (std::string text; std::getline(lines, text);) {
        const Line line{path, text};
        if (text.starts_with("common ")) {
            lineHeight_ = line.pixels("lineHeight");
        } else if (text.starts_with("page ")) {
            pages[line.integer("id")] =
                textures::get(path.substr(0, path.rfind('/') + 1).append(line.field("file")));
        } else if (text.starts_with("char ")) {
            const auto page = pages.find(line.integer("page"));
            if (page == pages.end()) throw DataError(path + ": a glyph lies on a page that is not listed");
            glyphs_[static_cast<char32_t>(line.integer("id"))] = {
                page->second,
                {line.pixels("x"), line.pixels("y"), line.pixels("width"), line.pixels("height")},
                {line.pixels("xoffset"), line.pixels("yoffset")},
                line.pixels("xadvance")};
        }
    }
    if (lineHeight_ <= 0 || glyphs_.empty()) throw DataError(path + ": not a bitmap font");
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    if (const auto found = glyphs_.find(character); found != glyphs_.end()) return &found->second;
    logError("%s: no glyph for U+%04X", path_.c_str(), static_cast<unsigned>(character));
    return nullptr;
}

}  // namespace engine
