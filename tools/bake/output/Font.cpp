/*
 * Draws characters with FreeType, packs them onto pages, and gives a text description of the font
 * together with its PNG pages. On a cache miss `fontFiles` has `drawGlyphs` render every glyph,
 * and `layOut` paste and describe them by the places that `packGlyphs` finds. The finished set of
 * files passes through the cache as one MessagePack bundle.
 */
#include "tools/bake/output/Font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <utf8cpp/utf8.h>

#include <memory>
#include <optional>
#include <sstream>

#include "tools/bake/base/Json.h"
#include "tools/bake/output/Packing.h"
#include "tools/bake/picture/Codec.h"

namespace bake {

namespace {

constexpr int kSize = 44;
constexpr int kLineHeight = 56;
// Puts the middle of an ideograph or a digit in the middle of the line.
constexpr int kBase = 44;
// Clear pixels inside a glyph's rectangle, so that its edge stays soft at less than half the size.
constexpr int kPadding = 3;
// Room for the 95 printable ASCII characters, which come first because the map of glyphs is sorted
// by code point.
constexpr size_t kGlyphsPerPage = 96;

// `left` and `top` place the corner of the padded image, not of the ink, relative to the pen and
// to the top of the line.
struct Glyph {
    char32_t id;
    Image image;
    int left, top, advance;
};

std::string fileOf(const char* typeface) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(typeface));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    // Lists only installed fonts that match, rather than the nearest substitute, so a typeface
    // that is absent gives an empty path and is noticed when the face is opened.
    FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
    FcChar8* file = nullptr;
    if (fonts->nfont > 0) FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file);
    // The name belongs to the font set, so it is copied before the set is destroyed.
    const std::string path = file ? reinterpret_cast<const char*>(file) : "";
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return path;
}

/// The game's typeface, and another for the signs that it lacks.
class Typefaces {
public:
    Typefaces() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw Error("FreeType does not start");
        // Handed over before any face is opened, so that the library is closed even if the
        // constructor throws below.
        library_.reset(library);
        for (const char* typeface : {"LXGW WenKai:style=Bold", "DejaVu Sans:style=Book:width=100"}) {
            FT_Face& face = faces_.emplace_back();
            if (FT_New_Face(library, fileOf(typeface).c_str(), 0, &face) != 0) {
                throw Error(std::string("the typeface ") + typeface + " is not installed");
            }
            FT_Set_Pixel_Sizes(face, 0, kSize);
        }
    }

    std::optional<Glyph> draw(char32_t id, uint32_t color) const {
        // The order of the faces is the order of preference: the second serves only what the first
        // lacks or fails to render.
        for (const FT_Face face : faces_) {
            const FT_UInt index = FT_Get_Char_Index(face, id);
            if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) continue;
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            Image image(bitmap.width + 2 * kPadding, bitmap.rows + 2 * kPadding);
            // The colour has zero in the alpha byte. Clear pixels get it too, so that smoothing at
            // the edge of a glyph does not mix in another colour. The loop below then sets only
            // alpha, from FreeType's coverage of 0 to 255.
            std::ranges::fill(image.pixels, color);
            for (unsigned y = 0; y < bitmap.rows; ++y) {
                for (unsigned x = 0; x < bitmap.width; ++x) {
                    image.row(y + kPadding)[x + kPadding] |= uint32_t{bitmap.buffer[y * bitmap.pitch + x]}
                                                             << 24;
                }
            }
            // `bitmap_top` counts up from the baseline, but `top` counts down from the top of the
            // line: 35 gives 44 - 35 - 3 = 6. The advance comes in 64ths of a pixel and is
            // rounded: 1400 gives 1432 / 64 = 22.
            return Glyph{id, std::move(image), face->glyph->bitmap_left - kPadding,
                         kBase - face->glyph->bitmap_top - kPadding,
                         static_cast<int>((face->glyph->advance.x + 32) / 64)};
        }
        return std::nullopt;
    }

private:
    // Closes its faces too.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    std::vector<FT_Face> faces_;
};

std::vector<Glyph> drawGlyphs(const Glyphs& wanted, uint32_t color) {
    const Typefaces typefaces;
    std::vector<Glyph> glyphs;
    std::string missing;
    for (const auto& [id, source] : wanted) {
        if (auto glyph = typefaces.draw(id, color)) {
            glyphs.push_back(std::move(*glyph));
        } else if (!source.empty()) {
            // Gathers all missing characters, so that one error names them together. Those with an
            // empty source are left out of the font silently.
            missing += (missing.empty() ? "" : ", ") + utf8::utf32to8(std::u32string{id}) + " in " + source;
        }
    }
    if (!missing.empty()) throw Error("no typeface has " + missing);
    return glyphs;
}

/// Small pages, ASCII on the first: the game loads only those that a screen's words lie on.
std::vector<PackedPage> packGlyphs(const std::vector<Glyph>& glyphs) {
    std::vector<PackedPage> pages;
    for (size_t first = 0; first < glyphs.size(); first += kGlyphsPerPage) {
        std::vector<PixelRect> sizes;
        for (size_t index = first; index < std::min(first + kGlyphsPerPage, glyphs.size()); ++index)
            sizes.push_back({0, 0, glyphs[index].image.width, glyphs[index].image.height});
        // Indices from `pack` count within this batch, so `first` turns them into indices into
        // `glyphs`: 5 on the second page becomes 101.
        for (auto& place : pages.emplace_back(pack(sizes, 0).front()).places) place.index += first;
    }
    return pages;
}

FileSet layOut(const std::string& path, const std::vector<Glyph>& glyphs, uint32_t color) {
    FileSet files;
    // The description lists all pages before all characters, but both turn up page by page, so
    // they are collected apart.
    std::ostringstream pages, characters;
    for (const PackedPage& page : packGlyphs(glyphs)) {
        // Only pages are in `files` until the loop ends, so its size is the number of the next
        // page. The description must be added last.
        const size_t number = files.size();
        Image image(page.width, page.height);
        std::ranges::fill(image.pixels, color);
        for (const auto& [index, x, y] : page.places) {
            const Glyph& glyph = glyphs[index];
            image.paste(glyph.image, x, y, 0);
            characters << "char id=" << uint32_t{glyph.id} << " x=" << x << " y=" << y
                       << " width=" << glyph.image.width << " height=" << glyph.image.height
                       << " xoffset=" << glyph.left << " yoffset=" << glyph.top
                       << " xadvance=" << glyph.advance << " page=" << number << '\n';
        }
        const std::string name = stemOf(path) + "-" + std::to_string(number) + ".png";
        pages << "page id=" << number << " file=\"" << name << "\"\n";
        files[folderOf(path) + name] = encodePng(image);
    }
    files[path] = "common lineHeight=" + std::to_string(kLineHeight) + " base=" + std::to_string(kBase) +
                  '\n' + pages.str() + characters.str();
    return files;
}

}  // namespace

FileSet fontFiles(const std::string& path, const Glyphs& glyphs, uint32_t color, Cache& cache) {
    // Whatever changes the drawn files has to be in this key, or a stale result would come back.
    // Of a source only its emptiness counts, as that decides whether a missing character is an
    // error; its name appears in the message alone.
    Json key = {path, color, kSize, kLineHeight, kBase, kPadding, kGlyphsPerPage};
    for (const auto& [id, source] : glyphs) key.push_back({uint32_t{id}, source.empty()});
    return Json::from_msgpack(cache.get(key.dump(), [&] {
        Bytes bundle;
        // MessagePack carries the bytes of a PNG as they are, while JSON text would refuse those
        // that are not UTF-8.
        Json::to_msgpack(layOut(path, drawGlyphs(glyphs, color), color), bundle);
        return bundle;
    }));
}

}  // namespace bake
