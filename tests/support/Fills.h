#pragma once

#include <functional>

namespace support::fills {

/// How many times SDL's renderer is asked to fill pixels, by clearing, filling a rectangle or copying a
/// picture, while `draw` runs.
int during(const std::function<void()>& draw);

}  // namespace support::fills
