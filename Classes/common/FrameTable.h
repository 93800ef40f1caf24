#pragma once

#include <functional>

#include "Classes/common/GameTypes.h"
#include "engine/base/Value.h"
#include "engine/render/Animation.h"

namespace common {

/// The "imgs" of a motion as the rows of an animation. `drawCount` is asked for each count that is "rand".
std::vector<engine::Animation::Row> frameTableOf(const Motion& motion, const std::function<int()>& drawCount);

}  // namespace common
