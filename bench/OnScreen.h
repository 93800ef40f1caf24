#pragma once

#include <functional>
#include <string>

namespace bench {

/// The rows of what the player waits for in the window, from a real click to the frame on screen, each case
/// in runs of a game launched anew. Takes what makes the folder to use as XDG_DATA_HOME for a game that
/// launches on a stage.
void addOnScreenBenchmarks(const std::function<std::string(int stageNo)>& prepareSave);

}  // namespace bench
