#pragma once

#include <optional>

#include "engine/scene/HitMap.h"

namespace engine {

/// Hands one touch at a time to the nodes that listen: in every phase the node drawn on top comes first,
/// and children come before their parent. `roots` are the trees on screen, topmost first.
///
/// A double tap is one tap: its second touch goes nowhere where the first brought something up, moved it
/// under the finger from afar, raised it or uncovered it. What lay there or near before the first tap,
/// untouched by it, takes the second, though it moved on its own as a butterfly does; and a second touch that
/// drags is a drag.
class TouchDispatcher {
public:
    /// Double clicks follow each other within about 0.2 s; a player who taps again on purpose first sees what
    /// the tap did, which takes longer.
    static constexpr float kDoubleTapTime = 0.25f;
    /// About a fingertip, in design points.
    static constexpr float kDoubleTapReach = 60;

    void begin(const Node::Children& roots, Vec2 location);
    void move(const Node::Children& roots, Vec2 location);
    void end(const Node::Children& roots, Vec2 location);
    void cancel();
    /// Lets time pass for the double-tap rule.
    void advance(float seconds);
    /// Whether the touch under way, as the second of a double tap, is told to no one unless it drags.
    bool isWithheld() const { return withheld_; }

    /// The node at which a touch there would stop, without touching it; null when there is none.
    static Node* swallowerAt(const Node::Children& roots, Vec2 location);

private:
    struct Tap {
        Vec2 location;
        RefPtr<Node> taker;
        /// What lay around it before it was handled.
        HitMap before;
        float age = 0;
    };

    /// The listening nodes that a touch there finds, in the order that they hear it.
    static Node::Children hitAt(const Node::Children& roots, Vec2 location);
    static void collectHit(Node& node, Vec2 location, Node::Children& hit);
    static Node* firstSwallower(const Node::Children& hit);
    /// Whether the marked node lies in that tree, shown and ready to take touches.
    static bool canTake(const Node& node, HitMap::Mark mark);
    /// Whether a touch there, now, would be the second of a double tap.
    bool isSecondTapAt(const Node::Children& roots, Vec2 location) const;
    void offer(const Node::Children& roots);
    void collectClaimers(Node& node, Node::Children& found) const;
    Node::Children followTo(const Node::Children& roots, Vec2 location);

    std::optional<Touch> touch_;
    bool withheld_ = false;
    Node::Children claimers_;
    /// Where the touch under way began, and what lay around it then.
    RefPtr<Node> taker_;
    HitMap before_;
    std::optional<Tap> lastTap_;
};

}  // namespace engine
