#pragma once

#include "engine/render/BitmapFont.h"
#include "engine/scene/Node.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// UTF-8 text in a bitmap font, tinted by the node's colour and anchored at its middle. It is as large as
/// its text, unless it is given dimensions to wrap to and to align in.
class Label : public Node {
public:
    static RefPtr<Label> create(const std::string& fontFile, std::string text = "");

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setAlignment(HAlign horizontal, VAlign vertical);
    /// A width or height of 0 follows the text.
    void setDimensions(Size dimensions);
    void setLineHeight(float height);

    /// The room that the lines take, which may be more than the dimensions.
    Size textSize() const { return textSize_; }
    int lineCount() const { return lineCount_; }
    /// Where the glyphs lie, in the label's own points; empty when there are none.
    Rect textBox() const;

protected:
    void draw(Renderer& renderer, const Transform& toTarget, float alpha) const override;

private:
    struct PlacedGlyph {
        const BitmapFont::Glyph* glyph;
        Rect quad;
    };

    void layOut();

    std::shared_ptr<const BitmapFont> font_;
    std::string text_;
    HAlign horizontal_ = HAlign::Left;
    VAlign vertical_ = VAlign::Top;
    Size dimensions_;
    float lineHeight_ = 0;

    std::vector<PlacedGlyph> glyphs_;
    Size textSize_;
    int lineCount_ = 0;
};

}  // namespace engine
