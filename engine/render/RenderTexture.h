#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws a node on a surface of that many pixels, one to the point, and saves it as a PNG with alpha. The
/// callback comes on the next frame. A sprite then shows the file without reading it.
void renderToFile(const Node& node, int width, int height, const std::string& path,
                  std::function<void(bool saved)> callback);

}  // namespace engine
