#pragma once

#include "engine/scene/Node.h"

/// Keeps a tutorial arrow that points into a list on the entry that it was laid out for, while the list
/// scrolls or pages beneath it. The arrow is out of sight while that entry is out of the list's view, and
/// the arrow with its second part while a dialog lies over the entry's.
class ArrowFollower {
public:
    /// The name of an arrow's second part, which points at something outside the list and stays there.
    static constexpr char kSecondPart[] = "then";

    /// Once a frame, with the arrow on show or null.
    void follow(engine::Node* arrow);

private:
    bool adopt(engine::Node& arrow);
    void release();
    void place(engine::Vec2 shift, bool inView, bool uncovered);

    engine::RefPtr<engine::Node> arrow_;
    engine::RefPtr<engine::Node> entry_;
    engine::Vec2 home_;
    engine::Vec2 entryHome_;
    engine::Vec2 secondHome_;
};
