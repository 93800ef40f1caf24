#pragma once

#include "tools/bake/Plan.h"

namespace bake {

/// Turns each layout of the plan into a job that writes its ".csb" file, and the recipes in it into a sheet.
/// All other pictures must be planned by then.
void compileLayouts(Plan& plan);

}  // namespace bake
