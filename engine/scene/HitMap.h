#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace engine {

/// Where the nodes that swallow touches lay around a point at one moment, topmost first: what a touch near
/// there would have found then, so that a later touch can tell what has come since.
class HitMap {
public:
    HitMap() = default;
    /// Maps what a touch less than `reach` from `centre` could find in those trees, topmost first.
    HitMap(const Node::Children& roots, Vec2 centre, float reach);

    /// Whether a touch at that point would have stopped at the node, or at nothing when it is null.
    bool wasSwallowerAt(const Node* node, Vec2 point) const;

private:
    /// A node's content rectangle on the screen, within the clip of that index, or none when negative.
    struct Area {
        Transform toWorld;
        Size size;
        int clip = -1;
    };
    struct Swallower {
        /// Only compared: the node may be gone. With the arrival, an address that a new node took differs.
        const Node* node;
        std::uint64_t arrival;
        HitArea hitArea;
        Area area;
    };

    void add(const Node& node, const Transform& parentToWorld, int clip);
    bool reaches(const Transform& toWorld, Size size) const;
    bool covers(const Area& area, Vec2 point) const;
    bool takes(const Swallower& swallower, Vec2 point) const;

    Rect around_;
    std::vector<Area> clips_;
    std::vector<Swallower> swallowers_;
};

}  // namespace engine
