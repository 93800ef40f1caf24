#pragma once

#include "tools/bake/world/Stage.h"

namespace bake {

/// A cat in the strip of its sub stage.
struct Eater {
    Spot middle;
    int bowls = 5;
    /// Whether its face is down by its paws.
    bool curledUp = false;
};

/// A block of bowls for each cat: inside the strip, apart from each other, and at the cat's feet
/// as far as there is room.
std::vector<Box> placeBowls(const std::vector<Eater>& eaters);

/// The node "sub<id>" of the sub stage view's "foodStatus". `infos` are the cats' entries of the room table.
Json foodPanel(const Stage& stage, const SubStage& sub, const std::map<int, Json>& infos);

}  // namespace bake
