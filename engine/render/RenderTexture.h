#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws a node on a surface of that many pixels, one to the point, and has it saved as a PNG with alpha
/// away from the main thread. The callback comes on the main thread once the file is written; a sprite then
/// shows the file without reading it.
void renderToFile(const Node& node, int width, int height, const std::string& path,
                  std::function<void(bool saved)> callback);

}  // namespace engine
