#pragma once

#include <string>

#include "engine/storage/Store.h"

namespace engine {

/// The engine's services for one run of the game: files, save, log and audio. Its end stops the scenes and
/// empties the caches, so it must not outlive the Renderer.
class Runtime {
public:
    Runtime(const std::string& assetsDir, const std::string& writableDir);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    /// Unless the save is open, no other service is, and the game must not be launched.
    Store::OpenResult saveState() const { return saveState_; }

private:
    Store::OpenResult saveState_;
};

}  // namespace engine
