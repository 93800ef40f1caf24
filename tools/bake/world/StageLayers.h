#pragma once

#include <memory>

#include "tools/bake/world/Views.h"

namespace bake {

/// A whole stage as one layer.
Json furnishedStage(const Plan& plan, const Stage& stage, const Furnishing& furnishing, bool cats);

/// Adds the layers "item" and "stage", which put the stages' art into any recipe.
void planStageLayers(Plan& plan, std::shared_ptr<const Stages> stages);

}  // namespace bake
