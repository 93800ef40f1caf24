#pragma once

#include <string>
#include <vector>

#include "tools/bake/Plan.h"

namespace bake {

/// Adds the command "preview", which draws a recipe, the sample sheet of an SVG file, or planned pictures.
void planPreview(Plan& plan);

/// Runs one of the plan's preview commands and writes its picture to `path`.
void writePreview(const Plan& plan, const std::string& command, const std::string& path,
                  const std::vector<std::string>& arguments);

}  // namespace bake
