/*
 * Shows a message in a window of its own, drawn with the game's bitmap font by SDL's software
 * renderer. The text is first turned into placed glyphs, from which BoxLayout works out the size
 * of the box and the position of its button. Pages then loads the font pages that these glyphs
 * need, and the event loop draws the box until an event closes it. Glyphs are kept as pointers
 * into the FontFile, so the font has to outlive the layout.
 */
#include "desktop/NoticeBox.h"

#include <SDL.h>
#include <utf8cpp/utf8.h>

#include <map>
#include <memory>
#include <vector>

#include "desktop/Install.h"
#include "desktop/Window.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/render/FontFile.h"
#include "engine/render/Image.h"

using namespace engine;

namespace desktop {
namespace {

constexpr float kScale = 0.5f;  // the font is drawn for the phone's large pixels
constexpr int kTextWidth = 520;
constexpr int kMargin = 24;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 44;
constexpr SDL_Color kBackground{58, 56, 54, 255};
constexpr SDL_Color kButton{104, 100, 96, 255};
constexpr char kFontFile[] = "assets/res/fonts/main.fnt";
constexpr char kButtonText[] = "确定";

// A glyph and the pen position it is set at, relative to the text's top left corner. The position
// is already scaled, whereas the glyph's own offset and size are still in font pixels and are
// scaled when drawn.
struct Placed {
    const FontFile::Glyph* glyph;
    float x, y;
};

/// The text with each character that the font lacks written as the escapes of its bytes, which it has.
std::u32string drawable(const FontFile& font, const std::string& text) {
    std::u32string characters;
    for (auto at = text.begin(); at != text.end();) {
        const auto start = at;
        // The unchecked decoder does not validate and knows no end, so the text must be
        // well-formed UTF-8.
        const char32_t character = utf8::unchecked::next(at);
        if (character == '\n' || font.glyphs.contains(character)) {
            characters += character;
        } else {
            // An "é" that the font lacks, bytes C3 A9, becomes the eight characters \xc3\xa9.
            for (auto byte = start; byte != at; ++byte)
                for (const char escape : format("\\x%02x", static_cast<unsigned char>(*byte)))
                    characters += escape;
        }
    }
    return characters;
}

/// The glyphs of a text from its top left corner, wrapped to a width.
std::vector<Placed> setText(const FontFile& font, const std::string& text, float width, float& height) {
    std::vector<Placed> placed;
    float x = 0, y = 0;
    for (const char32_t character : drawable(font, text)) {
        const auto found = font.glyphs.find(character);
        // A character without a glyph counts as 0 wide, so it cannot cause a wrap and is skipped
        // below, as a line break is.
        const float advance = found == font.glyphs.end() ? 0 : found->second.advance * kScale;
        // Lines break between any two characters, not at words. With a width of 520 and advances
        // of 20, 26 glyphs fill a line exactly and the 27th opens the next.
        if (character == '\n' || x + advance > width) {
            x = 0;
            y += font.lineHeight * kScale;
        }
        if (advance == 0) continue;
        placed.push_back({&found->second, x, y});
        x += advance;
    }
    // The last line counts too, so an empty text is one line high. With a lineHeight of 60, two
    // lines give 30 + 30 = 60.
    height = y + font.lineHeight * kScale;
    return placed;
}

using WindowPtr = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
using TexturePtr = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

/// The pages of the font that the glyphs lie on, as textures of the renderer.
class Pages {
public:
    Pages(const FontFile& font, const std::vector<Placed>& glyphs, SDL_Renderer& renderer) {
        for (const Placed& placed : glyphs) {
            const int id = placed.glyph->page;
            // Each page is loaded once, however many glyphs lie on it, and pages that the message
            // does not use are not loaded at all.
            if (textures_.contains(id)) continue;
            const std::string& file = font.pages.at(id);
            const Image picture = Image::load(file);
            // The surface borrows the picture's pixels instead of copying them, so the picture is
            // declared first and outlives it. SDL asks for a mutable pointer, hence the cast. The
            // pitch is in bytes, four to a pixel.
            const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
                SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.pixels.data()),
                                                   picture.width, picture.height, 32, picture.width * 4,
                                                   SDL_PIXELFORMAT_ARGB8888),
                SDL_FreeSurface);
            TexturePtr texture(surface ? SDL_CreateTextureFromSurface(&renderer, surface.get()) : nullptr,
                               SDL_DestroyTexture);
            // showNoticeBox() turns this into false, and its caller can fall back on another box.
            if (!texture) throw DataError(file + ": " + SDL_GetError());
            textures_.emplace(id, std::move(texture));
        }
    }

    // Takes glyphs whose pages the constructor has seen; for another page at() would throw.
    void draw(SDL_Renderer& renderer, const std::vector<Placed>& glyphs, float left, float top) const {
        for (const auto& [glyph, x, y] : glyphs) {
            const SDL_Rect source{int(glyph->source.x), int(glyph->source.y), int(glyph->source.width),
                                  int(glyph->source.height)};
            const SDL_FRect to{left + x + glyph->offset.x * kScale, top + y + glyph->offset.y * kScale,
                               glyph->source.width * kScale, glyph->source.height * kScale};
            SDL_RenderCopyF(&renderer, textures_.at(glyph->page).get(), &source, &to);
        }
    }

private:
    std::map<int, TexturePtr> textures_;
};

void fill(SDL_Renderer& renderer, SDL_Color color, const SDL_Rect* area) {
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
    if (area) {
        SDL_RenderFillRect(&renderer, area);
    } else {
        SDL_RenderClear(&renderer);
    }
}

// The point has meaning for mouse button events, and just that case uses it. Releasing the left
// button over the button is enough, wherever it was pressed.
bool closes(const SDL_Event& event, const SDL_Rect& button) {
    const SDL_Point point{event.button.x, event.button.y};
    switch (event.type) {
        case SDL_QUIT:
            return true;
        case SDL_KEYDOWN:
            return event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER ||
                   event.key.keysym.sym == SDLK_ESCAPE;
        case SDL_MOUSEBUTTONUP:
            return event.button.button == SDL_BUTTON_LEFT && SDL_PointInRect(&point, &button);
        default:
            return false;
    }
}

/// The message above a button that closes the box, in pixels of the box.
struct BoxLayout {
    // With a text 30 high the box is 568 wide and 30 + 3 * 24 + 44 = 146 high, and the button's
    // corner lies at 224, 78. The three margins are above the text, between text and button, and
    // below the button.
    explicit BoxLayout(const FontFile& font, const std::string& message)
        : text(setText(font, message, kTextWidth, textHeight)),
          buttonText(setText(font, kButtonText, kButtonWidth, buttonTextHeight)),
          width(kTextWidth + 2 * kMargin),
          height(static_cast<int>(textHeight) + 3 * kMargin + kButtonHeight),
          button{(width - kButtonWidth) / 2, height - kMargin - kButtonHeight, kButtonWidth, kButtonHeight} {
        float buttonTextWidth = 0;
        // Each glyph overwrites the sum, so what remains is the right edge of the last one. That
        // is the width of the caption as long as it fits on one line.
        for (const Placed& glyph : buttonText) buttonTextWidth = glyph.x + glyph.glyph->advance * kScale;
        buttonTextAt = {button.x + (kButtonWidth - buttonTextWidth) / 2,
                        button.y + (kButtonHeight - buttonTextHeight) / 2};
    }

    std::vector<Placed> allGlyphs() const {
        std::vector<Placed> all = text;
        all.insert(all.end(), buttonText.begin(), buttonText.end());
        return all;
    }

    void draw(SDL_Renderer& renderer, const Pages& pages) const {
        fill(renderer, kBackground, nullptr);
        pages.draw(renderer, text, kMargin, kMargin);
        fill(renderer, kButton, &button);
        pages.draw(renderer, buttonText, buttonTextAt.x, buttonTextAt.y);
        SDL_RenderPresent(&renderer);
    }

    // The order of these members matters, since they are initialised as declared. The heights come
    // before the texts, or their zeros would overwrite what setText() stored. Then width and
    // height come before the button, which is computed from them.
    float textHeight = 0;
    float buttonTextHeight = 0;
    std::vector<Placed> text;
    std::vector<Placed> buttonText;
    int width;
    int height;
    SDL_Rect button;
    Vec2 buttonTextAt;
};

}  // namespace

bool showNoticeBox(const std::string& message) {
    try {
        const FontFile font = FontFile::read((installDir() / kFontFile).string());
        const BoxLayout box(font, message);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        // Window, renderer and pages are declared in this order so that they go in reverse:
        // textures before their renderer, and the renderer before its window.
        const WindowPtr window(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                box.width, box.height, SDL_WINDOW_HIDDEN),
                               SDL_DestroyWindow);
        const RendererPtr renderer(
            window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr,
            SDL_DestroyRenderer);
        if (!renderer) return false;
        // Before the box shows, so that a damaged page leaves the system's box to say it.
        const Pages pages(font, box.allGlyphs(), *renderer);
        SDL_ShowWindow(window.get());
        // The zeroed first event closes nothing, so the box is drawn at least once. After that it
        // is drawn again for each event, which also repairs it when it was covered.
        for (SDL_Event event{}; !closes(event, box.button);) {
            box.draw(*renderer, pages);
            if (!SDL_WaitEvent(&event)) break;
        }
        return true;
    } catch (const DataError&) {
        return false;
    }
}

}  // namespace desktop
