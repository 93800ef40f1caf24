#pragma once

#include <SDL.h>

#include <filesystem>

namespace desktop {

/// Whether GL may have a graphics card to draw with: not without a render node, and then its driver, with
/// 60 MB of compiler for its shaders, is better never loaded. A driver named in SDL's hint is tried whatever
/// the machine, so that each can be compared.
inline bool mayUseGl() {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return true;
    std::error_code error;
    for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (node.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

}  // namespace desktop
