/*
 * Comes between the engine and three SDL drawing calls: with the linker's `--wrap`, a call to one
 * of them arrives at its `__wrap_` function, and the `__real_` name reaches SDL itself. The three
 * go through `pass`, which leaves the call out, or makes it and, while `recording` is set, also
 * stores it with the renderer's state for a later replay.
 */
#include "bench/Rasteriser.h"

#include <SDL.h>

#include <utility>
#include <vector>

extern "C" {
decltype(SDL_RenderClear) __real_SDL_RenderClear;
decltype(SDL_RenderFillRect) __real_SDL_RenderFillRect;
decltype(SDL_RenderCopyExF) __real_SDL_RenderCopyExF;
}

namespace {

using Calls = std::vector<std::function<void()>>;

bool leftOut = false;
Calls* recording = nullptr;

/// A call with the state of the renderer, and of its texture if it has one, as it is now.
std::function<void()> withState(SDL_Renderer* renderer, SDL_Texture* texture, std::function<int()> call) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_Color color;
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    if (texture) {
        SDL_GetTextureColorMod(texture, &color.r, &color.g, &color.b);
        SDL_GetTextureAlphaMod(texture, &color.a);
        SDL_GetTextureBlendMode(texture, &blending);
    } else {
        SDL_GetRenderDrawColor(renderer, &color.r, &color.g, &color.b, &color.a);
    }
    return [=] {
        // SDL reports an empty rectangle when clipping is off, and null turns it off again.
        SDL_RenderSetClipRect(renderer, SDL_RectEmpty(&clip) ? nullptr : &clip);
        if (texture) {
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, color.a);
            SDL_SetTextureBlendMode(texture, blending);
        } else {
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        }
        call();
    };
}

// A call left out reports 0, which is SDL's success, and is not recorded.
template <class Call>
int pass(SDL_Renderer* renderer, SDL_Texture* texture, Call call) {
    // What is drawn off screen is read back and saved, so it has to be there.
    if (leftOut && !SDL_GetRenderTarget(renderer)) return 0;
    if (recording) recording->push_back(withState(renderer, texture, call));
    return call();
}

}  // namespace

extern "C" int __wrap_SDL_RenderClear(SDL_Renderer* renderer) {
    return pass(renderer, nullptr, [=] { return __real_SDL_RenderClear(renderer); });
}

extern "C" int __wrap_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* area) {
    // Copies the rectangle, which must not be null, because the caller's may be gone when a
    // recorded call is replayed.
    return pass(renderer, nullptr, [=, area = *area] { return __real_SDL_RenderFillRect(renderer, &area); });
}

extern "C" int __wrap_SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                                        const SDL_FRect* to, double degrees, const SDL_FPoint*,
                                        SDL_RendererFlip flip) {
    return pass(renderer, texture, [=, from = *from, to = *to] {
        return __real_SDL_RenderCopyExF(renderer, texture, &from, &to, degrees, nullptr, flip);
    });
}

namespace bench::rasteriser {

void without(const std::function<void()>& work) {
    // The former value is put back rather than false, so that calls can nest.
    const bool before = std::exchange(leftOut, true);
    work();
    leftOut = before;
}

std::function<void()> record(const std::function<void()>& draw) {
    Calls calls;
    recording = &calls;
    draw();
    recording = nullptr;
    // Holds its own copy, as `calls` ends with this function. The replay goes straight to the
    // `__real_` functions, so it is neither recorded nor left out.
    return [calls] {
        for (const auto& call : calls) call();
    };
}

}  // namespace bench::rasteriser
