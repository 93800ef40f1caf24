#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture and takes its size, anchored at its middle. A picture is named by its frame,
/// or by its file when the name starts with "res/" or "/". Asking for a missing one logs an error and
/// changes nothing.
class Sprite : public Node {
public:
    static RefPtr<Sprite> create() { return make<Sprite>(); }
    /// Never null: without the picture the sprite is empty.
    static RefPtr<Sprite> create(const std::string& picture);
    Sprite() { setAnchor({0.5f, 0.5f}); }

    bool hasPicture() const { return static_cast<bool>(frame_.texture); }
    const std::string& picture() const { return frame_.name; }
    void setPicture(const std::string& picture);
    const SpriteFrame& frame() const { return frame_; }
    void setFrame(const SpriteFrame& frame);
    /// Shows only that rectangle of the texture, in pixels from its top left corner.
    void setTextureRect(Rect source);

    /// Mirrors the picture, but not the children.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

protected:
    void draw(Renderer& renderer, const Transform& toTarget, float alpha) const override;
    void drawFrame(const SpriteFrame& frame, Renderer& renderer, const Transform& toTarget,
                   float alpha) const;

private:
    SpriteFrame frame_;
    bool flippedX_ = false;
};

/// Starts decoding on the workers the pictures of the sprites in `root`, hidden ones too, that are not loaded
/// yet: for a part that shows soon, so that the frame which shows it finds them decoded.
void decodePicturesAhead(const Node& root);

/// A sprite that shows a percentage of its picture, growing from one edge: the bar progress timer.
class ProgressBar : public Sprite {
public:
    enum class From { Left, Bottom };

    static RefPtr<ProgressBar> create(const std::string& picture, From edge);

    float percentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

protected:
    void draw(Renderer& renderer, const Transform& toTarget, float alpha) const override;

private:
    From edge_ = From::Left;
    float percentage_ = 0;
};

}  // namespace engine
