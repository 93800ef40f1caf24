/*
 * Turns a parsed font file into glyphs that each hold a reference to their page's texture, and
 * shares one font per resolved path. A font's glyphs don't change once it is built.
 */
#include "engine/render/BitmapFont.h"

#include <map>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/render/FontFile.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> cache;

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::get(const std::string& file) {
    const std::string path = files::resolve(file);
    if (path.empty()) throw DataError(file + ": no such font");
    // Makes a null entry first. If the constructor throws, the null stays and the next call tries
    // again.
    auto& font = cache[path];
    if (!font) font = std::make_shared<const BitmapFont>(path);
    return font;
}

void BitmapFont::clearCache() { cache.clear(); }

BitmapFont::BitmapFont(const std::string& path) : path_(path) {
    const FontFile file = FontFile::read(path);
    lineHeight_ = file.lineHeight;
    std::map<int, RefPtr<Texture>> pages;
    for (const auto& [id, picture] : file.pages) pages[id] = textures::get(picture);
    // The page is always found, since FontFile::read refuses a glyph whose page is not listed.
    for (const auto& [character, glyph] : file.glyphs)
        glyphs_[character] = {pages.at(glyph.page), glyph.source, glyph.offset, glyph.advance};
}

// The pointer leads into this font's map, so it lasts only as long as the font.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    if (const auto found = glyphs_.find(character); found != glyphs_.end()) return &found->second;
    logError("%s: no glyph for U+%04X", path_.c_str(), static_cast<unsigned>(character));
    return nullptr;
}

}  // namespace engine
