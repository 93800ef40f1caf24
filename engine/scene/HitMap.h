#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace engine {

/// Where the nodes that swallow touches lay around a point at one moment, topmost first: what a touch near
/// there would have found then, so that a later touch can tell what has come since.
class HitMap {
public:
    /// A node as it was: only compared, since it may be gone. With the arrival, an address that a new node
    /// took differs.
    struct Mark {
        const Node* node = nullptr;
        std::uint64_t arrival = 0;

        static Mark of(const Node* node) { return node ? Mark{node, node->arrival_} : Mark{}; }
        bool is(const Node& other) const { return node == &other && arrival == other.arrival_; }
        bool operator==(const Mark&) const = default;
    };

    HitMap() = default;
    /// Maps what a touch less than `reach` from `centre` could find in those trees, topmost first.
    HitMap(const Node::Children& roots, Vec2 centre, float reach);

    /// The node at which a touch at that point would have stopped; none when nothing would have taken it.
    Mark swallowerAt(Vec2 point) const;
    /// Whether the node lay within reach, ready to take touches.
    bool holds(const Node& node) const;
    /// Whether `upper` lay above `lower`, both being held.
    bool liesAbove(Mark upper, Mark lower) const;

private:
    /// A node's content rectangle on the screen, within the clip of that index, or none when negative.
    struct Area {
        Transform toWorld;
        Size size;
        int clip = -1;
    };
    struct Swallower {
        Mark mark;
        HitArea hitArea;
        Area area;
    };

    void add(const Node& node, const Transform& parentToWorld, int clip);
    bool reaches(const Transform& toWorld, Size size) const;
    bool covers(const Area& area, Vec2 point) const;
    bool takes(const Swallower& swallower, Vec2 point) const;
    std::ptrdiff_t indexOf(Mark mark) const;

    Rect around_;
    std::vector<Area> clips_;
    std::vector<Swallower> swallowers_;
};

}  // namespace engine
