/*
 * Breaks a text into lines and places a quad for each letter, which draw() then passes to the
 * renderer unchanged. Each setter that affects the layout runs layOut() again, so lines, size and
 * quads stay in step. Heights are measured upwards, with the first line at the top.
 */
#include "engine/ui/Label.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Characters that the font lacks are dropped before they get here, so glyph is not null.
struct Letter {
    char32_t character;
    const BitmapFont::Glyph* glyph;
};
using Line = std::vector<Letter>;

float widthOf(const Line& line) {
    float width = 0;
    for (const Letter& letter : line) width += letter.glyph->advance;
    return width;
}

/// Lines break anywhere but inside a Latin word or a number, and before closing punctuation.
bool mayBreakBetween(char32_t before, char32_t after) {
    const auto inWord = [](char32_t character) { return character > U' ' && character < 0x7f; };
    // ASCII punctuation counts as part of a word, which keeps "3.14" whole. A space does not, so a
    // line may break on either side of it.
    return !(inWord(before) && inWord(after)) &&
           std::u32string_view(U"，。、！？：；）」…～").find(after) == std::u32string_view::npos;
}

/// Takes the tail off a line that its last letter has made too long.
Line breakOff(Line& line) {
    // Needs at least two letters. When "go hom" is too long, the tail moves back to the h: "hom"
    // is returned and "go" stays, without its space.
    auto tail = line.end() - 1;
    while (tail != line.begin() && !mayBreakBetween((tail - 1)->character, tail->character)) --tail;
    // No break is allowed anywhere, so just the last letter moves on.
    if (tail == line.begin()) tail = line.end() - 1;
    // A space at the break is dropped rather than starting the next line.
    Line next(tail->character == U' ' ? tail + 1 : tail, line.end());
    line.erase(tail, line.end());
    if (line.size() > 1 && line.back().character == U' ') line.pop_back();
    return next;
}

std::vector<Line> breakIntoLines(const std::string& text, const BitmapFont& font, float maxWidth) {
    // Starts with one line, so an empty text still has the height of a line.
    std::vector<Line> lines(1);
    // Invalid bytes are replaced first, because utf8to32() throws on them.
    for (const char32_t character : utf8::utf8to32(utf8::replace_invalid(text))) {
        if (character == U'\n') {
            lines.emplace_back();
        } else if (const auto* glyph = font.glyph(character)) {
            lines.back().push_back({character, glyph});
            // A width of 0 means no wrapping. A single letter wider than the limit stays, since
            // breaking it off would leave an empty line behind.
            if (maxWidth > 0 && lines.back().size() > 1 && widthOf(lines.back()) > maxWidth) {
                lines.push_back(breakOff(lines.back()));
            }
        }
    }
    return lines;
}

/// The share of the spare room that lies before the text: none, half or all.
template <class Align>
float leadOf(Align align) {
    // The values 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

}  // namespace

RefPtr<Label> Label::create(const std::string& fontFile, std::string text) {
    auto label = make<Label>();
    // The font and its line height must be in place before setText(), which lays the text out.
    label->font_ = BitmapFont::get(fontFile);
    label->lineHeight_ = label->font_->lineHeight();
    label->setAnchor({0.5f, 0.5f});
    label->setText(std::move(text));
    return label;
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    layOut();
}

void Label::setLineHeight(float height) {
    lineHeight_ = height;
    layOut();
}

void Label::layOut() {
    const std::vector<Line> lines = breakIntoLines(text_, *font_, dimensions_.width);
    lineCount_ = static_cast<int>(lines.size());
    textSize_ = {0, static_cast<float>(lineCount_) * lineHeight_};
    for (const Line& line : lines) textSize_.width = std::max(textSize_.width, widthOf(line));
    // A dimension of 0 takes the size of the text, which leaves no spare room on that axis.
    const Size box{dimensions_.width > 0 ? dimensions_.width : textSize_.width,
                   dimensions_.height > 0 ? dimensions_.height : textSize_.height};
    setContentSize(box);

    glyphs_.clear();
    // For a box 100 high, a text of 60 and a lead of one half, the first line starts at 80. A text
    // taller than its box makes the spare room negative and sticks out.
    float top = box.height - (box.height - textSize_.height) * leadOf(vertical_);
    for (const Line& line : lines) {
        float pen = (box.width - widthOf(line)) * leadOf(horizontal_);
        for (const auto& [character, glyph] : line) {
            const Size size = glyph->source.size();
            glyphs_.push_back(
                {glyph,
                 {pen + glyph->offset.x, top - glyph->offset.y - size.height, size.width, size.height}});
            pen += glyph->advance;
        }
        top -= lineHeight_;
    }
}

Rect Label::textBox() const {
    if (glyphs_.empty()) return {};
    // Joins the quads, so it can differ from the content size. Joining {0, 0, 10, 10} and {8, -2,
    // 6, 10} gives {0, -2, 14, 12}.
    Rect box = glyphs_.front().quad;
    for (const auto& [glyph, quad] : glyphs_) {
        // The far edges are worked out before x and y change, as they depend on the old corner.
        const float right = std::max(box.x + box.width, quad.x + quad.width);
        const float top = std::max(box.y + box.height, quad.y + quad.height);
        box.x = std::min(box.x, quad.x);
        box.y = std::min(box.y, quad.y);
        box = {box.x, box.y, right - box.x, top - box.y};
    }
    return box;
}

void Label::draw(Renderer& renderer, const Transform& toTarget, float alpha) const {
    for (const auto& [glyph, quad] : glyphs_) {
        renderer.drawQuad(*glyph->texture, glyph->source, quad, toTarget, color(), alpha);
    }
}

}  // namespace engine
