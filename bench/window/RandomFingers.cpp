// Preloaded into the game, this plays it blindly, as a player who does anything at all: at random places of
// the window it taps, holds, drags and turns the wheel, an input every few tenths of a second of the
// program's own clock, from a fixed seed. Real events go first.

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <deque>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

struct Planned {
    Clock::time_point due;
    SDL_Event event;
};

SDL_Window* window = nullptr;
std::mt19937 chance{1136};
std::deque<Planned> planned;
Clock::time_point nextInput;

int between(int low, int high) { return std::uniform_int_distribution(low, high)(chance); }

SDL_Event button(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.button.type = type;
    event.button.windowID = SDL_GetWindowID(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event motion(int x, int y) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(window);
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event wheel(int x, int y) {
    SDL_Event event{};
    const int notches = between(-3, 3);
    event.wheel.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = SDL_GetWindowID(window);
    event.wheel.y = notches;
    event.wheel.preciseY = static_cast<float>(notches);
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    return event;
}

/// Most inputs are taps, some are held for a while, some drag, and a few turn the wheel.
void planInput(Clock::time_point now) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    int x = between(0, width - 1);
    int y = between(0, height - 1);
    const auto at = [&](int milliseconds, const SDL_Event& event) {
        planned.push_back({now + Milliseconds(milliseconds), event});
    };
    const int kind = between(1, 100);
    if (kind <= 5) {
        at(0, wheel(x, y));
    } else {
        at(0, button(SDL_MOUSEBUTTONDOWN, x, y));
        int held = kind <= 75 ? between(20, 150) : between(300, 2000);
        if (kind > 90) {
            const int dx = between(-40, 40);
            const int dy = between(-40, 40);
            for (int step = 1; step <= 10; ++step) at(step * 30, motion(x += dx, y += dy));
            held = 330;
        }
        at(held, button(SDL_MOUSEBUTTONUP, x, y));
    }
    nextInput = now + Milliseconds(between(100, 700));
}

}  // namespace

extern "C" SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int width, int height,
                                        Uint32 flags) {
    static const auto create =
        reinterpret_cast<decltype(&SDL_CreateWindow)>(dlsym(RTLD_NEXT, "SDL_CreateWindow"));
    return window = create(title, x, y, width, height, flags);
}

extern "C" int SDL_PollEvent(SDL_Event* event) {
    static const auto poll = reinterpret_cast<decltype(&SDL_PollEvent)>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
    if (poll(event) == 1) return 1;
    if (!event || !window) return 0;
    const auto now = Clock::now();
    if (planned.empty() && now >= nextInput) planInput(now);
    if (planned.empty() || planned.front().due > now) return 0;
    *event = planned.front().event;
    planned.pop_front();
    return 1;
}
