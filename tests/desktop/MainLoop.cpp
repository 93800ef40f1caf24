#include <SDL.h>
#include <gmock/gmock.h>

#include "desktop/MainLoop.h"

using testing::ElementsAre;

namespace {

/// An application that only says what its hooks were told.
class Hooks : public engine::Application {
public:
    std::vector<std::string> calls;

protected:
    bool onLaunched() override { return calls.emplace_back("launched"), true; }
    void onEnteredBackground() override { calls.emplace_back("background"); }
    void onEnteringForeground() override { calls.emplace_back("foreground"); }
};

/// The hooks that the window's events, queued before the loop starts, come to.
std::vector<std::string> hooksOf(std::initializer_list<Uint8> windowEvents) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Without a GL library the window is one of plain pixels, and no driver is loaded that outlives the test.
    setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
    desktop::Window window({}, desktop::Window::Display::Optional);
    for (const Uint8 what : windowEvents) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Hooks application;
    desktop::runMainLoop(application, window);
    return application.calls;
}

TEST(MainLoop, MinimisingIsTheBackgroundAndClosingTheWindowGoesThereFirst) {
    EXPECT_THAT(hooksOf({}), ElementsAre("launched", "background"));
    EXPECT_THAT(hooksOf({SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}),
                ElementsAre("launched", "background", "foreground", "background"));
    EXPECT_THAT(hooksOf({SDL_WINDOWEVENT_MINIMIZED}), ElementsAre("launched", "background"));
    EXPECT_THAT(hooksOf({SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}),
                ElementsAre("launched", "background"));
}

}  // namespace
