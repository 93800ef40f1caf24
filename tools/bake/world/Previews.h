#pragma once

#include <memory>

#include "tools/bake/world/Stage.h"

namespace bake {

/// Adds the commands "stage", "closeups" and "items".
void planStagePreviews(Plan& plan, std::shared_ptr<const Stages> stages);

}  // namespace bake
