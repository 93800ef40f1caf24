/*
 * Assembles a list card from a button, centred pictures and a caption, and turns its touches into
 * one call with the card's tag.
 */
#include "Classes/dialogs/Tile.h"

#include "Classes/common/Labels.h"

using namespace engine;
using namespace common;

namespace {

constexpr int kDimmed = 150;
constexpr float kCaptionScale = 0.65f;

}  // namespace

RefPtr<Tile> Tile::create(const std::string& picture, int tag) {
    auto tile = make<Tile>();
    tile->setPicture(picture);
    tile->setTag(tag);
    tile->setPressZoom(0);
    // Lets the pictures and the caption, which are children, dim together with the button.
    tile->setCascadesOpacity(true);
    return tile;
}

void Tile::dimWhileHeld(Button& button, TouchEventType type) {
    // Moved is left out so that a finger sliding on the tile keeps it dimmed. Every phase other
    // than Began and Moved restores 255.
    if (type != TouchEventType::Moved) button.setOpacity(type == TouchEventType::Began ? kDimmed : 255);
}

Sprite& Tile::addPicture(const std::string& picture) {
    auto& sprite = addChild(Sprite::create(picture));
    sprite.setPosition(contentSize().center());
    return sprite;
}

Label& Tile::addCaption(std::string text) {
    auto& caption = addChild(Label::create(kMainFont, std::move(text)));
    caption.setAnchor({0.5f, 0});
    // With the anchor at the bottom centre, the caption starts 2 units above the tile's top edge.
    caption.setPosition({contentSize().width / 2, contentSize().height + 2});
    caption.setScale(kCaptionScale);
    caption.setColor(kInk);
    caption.setAlignment(HAlign::Center, VAlign::Bottom);
    return caption;
}

void Tile::onPick(Press press, std::function<void(int tag)> handler) {
    setTouchHandler([press, handler = std::move(handler)](Button& tile, TouchEventType type) {
        if (press == Press::Dims) dimWhileHeld(tile, type);
        // The tag is read at the tap, so one set after `onPick` still counts.
        if (type == TouchEventType::Ended) handler(tile.tag());
    });
}
