#pragma once

#include "tools/bake/world/Stage.h"

namespace bake {

/// The buttons that lie over the sub stage buttons, by a name for people: paws, the movie cat and props.
std::map<std::string, Box> touchAreasOf(const Stage& stage);

/// Where a stage is laid out so that the player could not see or tap something.
std::vector<std::string> faultsOf(const Stage& stage);

}  // namespace bake
