#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// The glyphs of a ".fnt" file.
class BitmapFont {
public:
    struct Glyph {
        RefPtr<Texture> texture;
        Rect source;
        /// From the pen to the picture's left edge, and from the top of the line down to its top.
        Vec2 offset;
        float advance = 0;
    };

    /// The cached font of that file; a DataError when it is missing or damaged.
    static std::shared_ptr<const BitmapFont> get(const std::string& file);
    static void clearCache();

    explicit BitmapFont(const std::string& path);

    float lineHeight() const { return lineHeight_; }
    /// Logs an error and gives null when the font lacks the character.
    const Glyph* glyph(char32_t character) const;

private:
    std::string path_;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
