/*
 * Runs an application without a screen, with time and chance in the test's hands. boot() makes the
 * machine, launch() puts an application on it, stepFrames() moves the clock and the Director
 * together, and quit() takes both down. Clock and chance are set for the whole process and call
 * back into the Host, so they are reset before it is gone. Drawing needs a machine, and so a
 * boot() beforehand.
 */
#include "tests/support/Host.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/net/Http.h"
#include "engine/platform/Chance.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Runtime.h"
#include "engine/render/PngFiles.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace support {

// Seconds since 1970 in UTC: the 2nd of January 1970 at 0:00 gives 86400.
std::int64_t timeOf(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const sys_days date = std::chrono::year(year) / month / day;
    return (date + hours(hour) + minutes(minute) + seconds(second)).time_since_epoch().count();
}

struct Host::Machine {
    Machine(const Host& host)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, host.width_, host.height_, 32, SDL_PIXELFORMAT_RGB888),
                  SDL_FreeSurface),
          sdl(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer),
          renderer(sdl.get()),
          runtime(host.assetsDir_, host.writableDir_) {}

    // The order of the members matters: they are destroyed from the last to the first, and the SDL
    // renderer draws into the surface, which has to outlive it.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> sdl;
    Renderer renderer;
    Runtime runtime;
};

Host::Host(std::string assetsDir, std::string writableDir)
    : assetsDir_(std::move(assetsDir)),
      writableDir_(std::move(writableDir)),
      ownsWritableDir_(writableDir_.empty()) {
    if (ownsWritableDir_) {
        writableDir_ = std::filesystem::temp_directory_path() / "mossbell-XXXXXX";
        // mkdtemp() replaces the X's in place, so writableDir_ then holds the real name.
        if (!mkdtemp(writableDir_.data())) throw std::runtime_error("cannot make " + writableDir_);
    }
    setenv("TZ", "UTC", 1);
    tzset();
    // No device: sounds get ids and states, and end by frames rather than by the wall clock.
    setenv("SDL_AUDIODRIVER", "none", 1);
    // Sums of 1/60 can end a hair short of a whole second: 59.9999999 has to read as 60, not as
    // 59.
    setClock([this] { return static_cast<std::int64_t>(std::floor(time_ + 1e-3)); });
    setChance([this] { return nextChance(); });
}

Host::~Host() {
    // Comes first, while clock and chance still answer to this host and the directory is still
    // there.
    quit();
    setClock({});
    setChance({});
    if (ownsWritableDir_) std::filesystem::remove_all(writableDir_);
}

void Host::boot() {
    if (machine_) return;
    machine_ = std::make_unique<Machine>(*this);
    Director::instance().setView({"test", {0, 0, static_cast<float>(width_), static_cast<float>(height_)}});
}

void Host::launch(MakeApplication makeApplication) {
    // Quits only a launched application. A machine that was merely booted is kept, with the state
    // arranged on it.
    if (application_) quit();
    boot();
    application_ = makeApplication();
    if (!application_->launch()) throw std::runtime_error("the launch failed");
}

void Host::quit() {
    if (application_) application_->enterBackground();
    machine_.reset();
    application_.reset();
}

// The surface has a fixed size, so a new machine is needed. The application is not launched again.
void Host::setFrameSize(int width, int height) {
    quit();
    width_ = width;
    height_ = height;
    boot();
}

void Host::stepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves before the step, so that the frame already sees its new time.
        time_ += 1.0 / kFramesPerSecond;
        ++framesStepped_;
        Director::instance().step(1.0f / kFramesPerSecond);
        // Frames are otherwise not drawn, which saves time, but a capture needs the picture.
        if (Director::instance().isCapturePending() && Director::instance().isAnimating()) draw();
        // Within the frame, so that what a test sees does not depend on the machine.
        const auto waitStart = std::chrono::steady_clock::now();
        pngFiles::finish();
        writeWaits_ += std::chrono::steady_clock::now() - waitStart;
    }
}

// Rounds to whole frames: 0.5 seconds are 30 frames, 0.01 seconds one and 0.005 none.
void Host::step(Seconds time) { stepFrames(static_cast<int>(std::lround(time.count() * kFramesPerSecond))); }

void Host::finishRequests() {
    while (http::pending() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // A step of no length lets callbacks run while the game's clock and the count of frames
        // stand still.
        Director::instance().step(0);
    }
}

void Host::draw() {
    Director::instance().draw(machine_->renderer);
    // SDL may hold drawing commands back in a batch; the surface has them only after the flush.
    SDL_RenderFlush(machine_->sdl.get());
}

Image Host::screen() {
    draw();
    return machine_->renderer.readPixels({0, 0, static_cast<float>(width_), static_cast<float>(height_)});
}

void Host::saveScreen(const std::string& name) {
    // Tests run side by side, each in a process of its own, and two of them may show the same screen: each
    // writes a file of its own and moves it into place, so that the last one wins and neither fails.
    const std::string path = MOSSBELL_SCREENS_DIR "/" + name + ".png";
    const std::string own = path + "." + std::to_string(getpid());
    if (!screen().savePng(own) || std::rename(own.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot save " + name);
}

// With 3 and 4 scripted and 7 fixed, the draws are 3, 4, 7, 7 and so on. The series does not
// advance meanwhile, and goes on where it was once the fixed draw is taken away.
std::uint32_t Host::nextChance() {
    if (scripted_.empty()) return fixed_ ? *fixed_ : static_cast<std::uint32_t>(series_());
    const std::uint32_t draw = scripted_.front();
    scripted_.pop_front();
    return draw;
}

}  // namespace support
