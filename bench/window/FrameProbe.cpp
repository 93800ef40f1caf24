// Preloaded into a program, this writes a byte on its standard output after each frame that it presents, and
// minimises its window on SIGUSR1.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>

namespace {

volatile std::sig_atomic_t mustMinimise = 0;

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = [] {
        std::signal(SIGUSR1, [](int) { mustMinimise = 1; });
        return reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    }();
    present(renderer);
    if (write(STDOUT_FILENO, ".", 1) != 1) _exit(1);
    if (mustMinimise) SDL_MinimizeWindow(SDL_RenderGetWindow(renderer));
    mustMinimise = 0;
}
