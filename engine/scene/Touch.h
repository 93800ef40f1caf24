#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// The finger on the screen, in design points.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class TouchEventType { Began, Moved, Ended, Cancelled };

/// Whether a node listens for touches, and whether those that it claims also reach the nodes below.
enum class TouchMode { Deaf, LetsThrough, Swallows };

}  // namespace engine
