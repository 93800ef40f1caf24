#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

/// A card in a list, such as an item of the shop or a cat of the picture book: a button with pictures stacked
/// on its middle and a caption above it. Its tag says what it stands for.
class Tile : public engine::Button {
public:
    /// How a tile looks while it is held.
    enum class Press { Dims, Plain };

    static engine::RefPtr<Tile> create(const std::string& picture, int tag);
    /// Gives any button the look of `Press::Dims`, when called in every phase of a touch.
    static void dimWhileHeld(engine::Button& button, engine::TouchEventType type);

    engine::Sprite& addPicture(const std::string& picture);
    engine::Label& addCaption(std::string text);
    /// The handler is given the tag at the end of a tap.
    void onPick(Press press, std::function<void(int tag)> handler);
};
