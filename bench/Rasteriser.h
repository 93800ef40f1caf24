#pragma once

#include <functional>

/// The benchmark's hold on the SDL calls that fill pixels, which a graphics card would do for a player.
namespace bench::rasteriser {

/// Runs `work` with those calls left out. Nodes are still visited, and pictures decoded and uploaded.
void without(const std::function<void()>& work);

/// Runs `draw`, and gives a function that makes the same SDL calls with no engine around them. It is good
/// for as long as the textures are.
std::function<void()> record(const std::function<void()>& draw);

}  // namespace bench::rasteriser
