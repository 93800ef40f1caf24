#pragma once

#include <memory>

#include "engine/layout/Layout_generated.h"
#include "tools/bake/base/Json.h"

namespace bake {

/// One node of a layout with its defaults filled in, as yet without its pictures and its children.
std::unique_ptr<engine::schema::NodeT> readNode(const Json& json);

}  // namespace bake
