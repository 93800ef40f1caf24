#pragma once

#include <filesystem>

namespace desktop {

/// Where the game's executable lies, and its assets beside it.
inline std::filesystem::path installDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace desktop
