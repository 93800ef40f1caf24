#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

/// Hands one touch at a time to the nodes that listen: in every phase the node drawn on top comes first,
/// and children come before their parent. `roots` are the trees on screen, topmost first.
class TouchDispatcher {
public:
    void begin(const Node::Children& roots, Vec2 location);
    void move(const Node::Children& roots, Vec2 location);
    void end(const Node::Children& roots, Vec2 location);
    void cancel();

    /// The node at which a touch there would stop, without touching it; null when there is none.
    static Node* swallowerAt(const Node::Children& roots, Vec2 location);

private:
    static void collectHit(Node& node, Vec2 location, Node::Children& hit);
    void collectClaimers(Node& node, Node::Children& found) const;
    Node::Children followTo(const Node::Children& roots, Vec2 location);

    std::optional<Touch> touch_;
    Node::Children claimers_;
};

}  // namespace engine
