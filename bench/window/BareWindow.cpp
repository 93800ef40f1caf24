// The least that a program with the game's window can be: what the launch time is compared with.

#include <SDL.h>

#include "desktop/WindowGl.h"

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    // The same kind of window as the game's, with GL only where there may be a graphics card for it.
    const bool gl = desktop::mayUseGl();
    if (!gl) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 1136,
                                          (gl ? SDL_WINDOW_OPENGL : 0) | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, gl ? SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Quit();
}
