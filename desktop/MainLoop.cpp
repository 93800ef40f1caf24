#include "desktop/MainLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "Classes/common/GameTypes.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double kLongestFrame = 0.1;  // After a stall the game carries on; it does not catch up.
constexpr float kPointsPerWheelNotch = 90;

class MainLoop {
public:
    MainLoop(Application& application, Window& window) : application_(application), window_(window) {}

    void run() {
        // The design size is taken from the view, so the launch sees the exact shape, not rounded pixels.
        director_.setView({kTitle, letterbox(common::kDesignSize)});
        if (!application_.launch()) throw std::runtime_error("游戏无法启动。");
        while (!closed_) {
            SDL_Event event;
            if (minimised_ && SDL_WaitEvent(&event)) handle(event);
            while (!closed_ && SDL_PollEvent(&event)) handle(event);
            if (!minimised_ && !closed_) runFrame();
        }
    }

private:
    void runFrame() {
        const auto now = Clock::now();
        const double passed = Seconds(now - std::exchange(lastFrame_, now)).count();
        director_.setView({kTitle, window_.gameArea()});
        director_.step(static_cast<float>(std::min(passed, kLongestFrame)));
        window_.beginFrame();
        director_.draw(window_.renderer());
        window_.present();

        // With vsync the frame's time is already used up, and this does not wait.
        const auto interval =
            std::chrono::duration_cast<Clock::duration>(Seconds(director_.animationInterval()));
        nextFrame_ = std::max(nextFrame_ + interval, Clock::now() - interval);
        takeInputUntil(nextFrame_);
    }

    /// Input that comes while the loop waits for the next frame is taken at once, so that what a click opens
    /// is built before that frame starts rather than in it.
    void takeInputUntil(Clock::time_point until) {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            SDL_Event event;
            if (left.count() <= 0 || !SDL_WaitEventTimeout(&event, static_cast<int>(left.count()))) break;
            handle(event);
            if (closed_ || minimised_) return;
        }
        std::this_thread::sleep_until(until);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                application_.enterBackground();
                closed_ = true;
                break;
            case SDL_WINDOWEVENT:
                onWindowEvent(event.window.event);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) onLeftButton(event.button);
                break;
            case SDL_MOUSEMOTION:
                director_.touch(TouchEventType::Moved, window_.toPixels(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                director_.turnWheel(window_.toPixels(event.wheel.mouseX, event.wheel.mouseY),
                                    event.wheel.preciseY * kPointsPerWheelNotch);
                break;
            case SDL_KEYUP:
                director_.releaseKey(event.key.keysym.sym);
                break;
        }
    }

    void onLeftButton(const SDL_MouseButtonEvent& button) {
        const Vec2 pixel = window_.toPixels(button.x, button.y);
        if (button.state == SDL_RELEASED) return director_.touch(TouchEventType::Ended, pixel);
        // A release that went to another window must not cost the player the next click.
        director_.touch(TouchEventType::Cancelled, pixel);
        director_.touch(TouchEventType::Began, pixel);
    }

    void onWindowEvent(Uint8 what) {
        if (what == SDL_WINDOWEVENT_MINIMIZED) {
            minimised_ = true;
            application_.enterBackground();
        } else if (minimised_ && (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED ||
                                  what == SDL_WINDOWEVENT_SHOWN)) {
            minimised_ = false;
            lastFrame_ = Clock::now();
            application_.enterForeground();
        }
    }

    Application& application_;
    Window& window_;
    Director& director_ = Director::instance();
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
    bool minimised_ = false;
    bool closed_ = false;
};

}  // namespace

void runMainLoop(Application& application, Window& window) { MainLoop(application, window).run(); }

}  // namespace desktop
