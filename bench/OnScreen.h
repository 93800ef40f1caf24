#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace bench {

/// A folder in the temporary one for this run of the benchmark alone. Its name holds the run's pid, so that
/// two runs at once keep apart and what a killed run left is removed when the next starts.
std::filesystem::path folderOfThisRun(const std::string& name);

/// The rows of what the player waits for in the window, from a real click to the frame on screen, each case
/// in runs of a game launched anew. Takes what makes the folder to use as XDG_DATA_HOME for a game that
/// launches on a stage.
void addOnScreenBenchmarks(const std::function<std::string(int stageNo)>& prepareSave);

}  // namespace bench
