#pragma once

#include <span>
#include <string_view>

#include "Classes/common/StageImage.h"
#include "engine/render/Sprite.h"

/// A stage's furniture: the sprites of its layout that show the placed items.
class Interior {
public:
    /// What an image entry calls a slot, and the slot's node.
    struct Slot {
        std::string_view name;
        std::string_view node;
    };

    /// `entries` are the image entries of the stage; `sky` holds the slots' nodes.
    Interior(engine::Node& sky, StageNo stageNo, std::span<const Slot> slots,
             const engine::ValueVector& entries);

    /// Gives each slot the picture that its image entry now names.
    void dress() const;
    /// Does so only for the pictures that change with the time of day, such as the view from a window.
    void followTime(common::TimeDivision division) const;
    /// Null when the stage has no such slot.
    engine::Sprite* getTargetSprite(std::string_view name) const;

private:
    void show(const common::StageImage& image, common::TimeDivision division) const;

    StageNo stageNo_;
    /// Each slot's name with its sprite, in the order of the stage's slots.
    std::vector<std::pair<std::string_view, engine::Sprite*>> slots_;
    std::vector<common::StageImage> images_;
};
