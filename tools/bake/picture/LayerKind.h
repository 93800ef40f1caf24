#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/base/Json.h"

namespace bake {

/// A kind of layer that stands for other layers, such as `{"cat": 3, "pose": "sit"}`.
struct LayerKind {
    /// The keys that it takes besides its name and those that vary and place any layer.
    std::vector<std::string> options;
    /// Gives the one layer (often a group) to show instead. "at", "fit" and the like are applied around it.
    std::function<Json(const Json& layer)> expand;
};

using LayerKinds = std::map<std::string, LayerKind>;

}  // namespace bake
