/*
 * Keeps a sprite's frame and content size in step, and draws the frame through
 * `Renderer::drawQuad`. Changes of picture all pass through `setFrame`. A progress bar draws as
 * its base does, but under a clip cut to the percentage.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

RefPtr<Sprite> Sprite::create(const std::string& picture) {
    auto sprite = create();
    sprite->setPicture(picture);
    return sprite;
}

void Sprite::setPicture(const std::string& picture) {
    if (const auto frame = frames::ofPicture(picture)) setFrame(*frame);
}

void Sprite::setFrame(const SpriteFrame& frame) {
    frame_ = frame;
    setContentSize(frame.size);
}

void Sprite::setTextureRect(Rect source) {
    // The name and texture stay; the rectangle becomes an untrimmed frame, one pixel to the point.
    setFrame({frame_.name, frame_.texture, source, {0, 0, source.width, source.height}, source.size()});
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget, float alpha) const {
    drawFrame(frame_, renderer, toTarget, alpha);
}

void Sprite::drawFrame(const SpriteFrame& frame, Renderer& renderer, const Transform& toTarget,
                       float alpha) const {
    if (!frame.texture) return;
    // Mirrors within the full size rather than the quad, so trimmed margins change sides too: at
    // width 100, x 10 goes to 90.
    const Transform placed = flippedX_ ? toTarget * Transform{-1, 0, 0, 1, frame.size.width, 0} : toTarget;
    renderer.drawQuad(*frame.texture, frame.source, frame.quad, placed, color(), alpha);
}

RefPtr<ProgressBar> ProgressBar::create(const std::string& picture, From edge) {
    auto bar = make<ProgressBar>();
    bar->setPicture(picture);
    bar->edge_ = edge;
    return bar;
}

void ProgressBar::draw(Renderer& renderer, const Transform& toTarget, float alpha) const {
    // Measured over the trimmed picture, so that a transparent margin does not eat the first percents.
    Rect shown = frame().quad;
    if (edge_ == From::Left) {
        // At 25 percent, a quad 80 wide shows its first 20 points; the clip hides the rest without
        // squeezing the picture.
        shown.width *= percentage_ / 100;
    } else {
        shown.height *= percentage_ / 100;
    }
    renderer.pushClip(toTarget.bounds(shown));
    Sprite::draw(renderer, toTarget, alpha);
    renderer.popClip();
}

void decodePicturesAhead(const Node& root) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&root); sprite && sprite->frame().texture)
        sprite->frame().texture->decodeAhead();
    for (const auto& child : root.children()) decodePicturesAhead(*child);
}

}  // namespace engine
