#pragma once

#include <span>
#include <string_view>

#include "engine/base/Value.h"
#include "engine/render/Sprite.h"

/// A stage's furniture: the sprites of its layout that show the placed items.
class Interior {
public:
    /// What an image entry calls a slot, and the slot's node.
    struct Slot {
        std::string_view name;
        std::string_view node;
    };

    Interior(engine::Node& sky, int stageNo, std::span<const Slot> slots)
        : sky_(sky), stageNo_(stageNo), slots_(slots) {}

    /// Gives each slot the picture that its image entry now names.
    void dress(const engine::ValueVector& entries) const;
    /// Null when the stage has no such slot.
    engine::Sprite* getTargetSprite(std::string_view name) const;

private:
    engine::Node& sky_;
    int stageNo_;
    std::span<const Slot> slots_;
};
