#pragma once

#include <cmath>

#include "engine/base/Geometry.h"

namespace engine {

/// The finger on the screen, in design points.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    /// How far it is from where it went down.
    float travel() const { return std::hypot(location.x - start.x, location.y - start.y); }
};

/// A finger that moves no farther than this, in design points, taps; one that moves farther drags.
constexpr float kTapTravel = 12;

enum class TouchEventType { Began, Moved, Ended, Cancelled };

/// Whether a node listens for touches, and whether those that it claims also reach the nodes below.
enum class TouchMode { Deaf, LetsThrough, Swallows };

/// Where a touch finds a listening node: anywhere on the screen, within its content size, or nowhere.
enum class HitArea { Anywhere, Content, Nowhere };

}  // namespace engine
