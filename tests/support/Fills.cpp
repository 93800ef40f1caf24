/*
 * Counts fills by defining three SDL functions under SDL's own names, so that the program's calls
 * are bound to these. Each adds one to a common counter and hands its arguments and result through
 * unchanged.
 */
#include "tests/support/Fills.h"

#include <SDL.h>
#include <dlfcn.h>

// SDL's own functions, stood in front of: the engine's calls come here, and each goes on to SDL's.

namespace {

int count = 0;

// RTLD_NEXT searches behind the object that holds this code; a plain search by name could find the
// function here, which would then call itself without end.
template <class Function>
Function* next(const char* name) {
    Function* function = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    if (!function) std::abort();
    return function;
}

}  // namespace

extern "C" {

int SDL_RenderClear(SDL_Renderer* renderer) {
    static const auto clear = next<int(SDL_Renderer*)>("SDL_RenderClear");
    ++count;
    return clear(renderer);
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    static const auto fill = next<int(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderFillRect");
    ++count;
    return fill(renderer, rect);
}

int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_FRect* to,
                      double angle, const SDL_FPoint* center, SDL_RendererFlip flip) {
    static const auto copy = next<int(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                                      const SDL_FPoint*, SDL_RendererFlip)>("SDL_RenderCopyExF");
    ++count;
    return copy(renderer, texture, from, to, angle, center, flip);
}
}

namespace support::fills {

// Takes a difference and never resets the counter, so calls may be nested: 10 before and 14 after
// give 4.
int during(const std::function<void()>& draw) {
    const int before = count;
    draw();
    return count - before;
}

}  // namespace support::fills
