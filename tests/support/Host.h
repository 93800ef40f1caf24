#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "engine/base/Geometry.h"
#include "engine/platform/Application.h"
#include "engine/render/Image.h"

namespace support {

using Seconds = std::chrono::duration<double>;
constexpr int kFramesPerSecond = 60;

/// A moment in the tests' time zone, which is UTC.
std::int64_t timeOf(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

/// A phone without a screen: the software renderer, a real save in a temporary directory, and a clock and a
/// chance that do as they are told. Time passes only when frames are stepped.
class Host {
public:
    using MakeApplication = std::function<std::unique_ptr<engine::Application>()>;

    /// Plays in that writable directory and leaves it be, or in a temporary one of its own if none is given.
    explicit Host(std::string assetsDir, std::string writableDir = {});
    ~Host();

    /// Opens the save and the engine's services, so that a state can be arranged before the launch.
    void boot();
    /// Boots if need be and launches; the first scene runs from the next frame.
    void launch(MakeApplication makeApplication);
    /// Ends the process as closing the window does. The writable directory stays.
    void quit();
    engine::Application& application() { return *application_; }
    /// In pixels, 640 x 1136 unless set. Takes effect at the next boot, which it forces.
    void setFrameSize(int width, int height);
    const std::string& writableDir() const { return writableDir_; }

    /// A picture being written away from the main thread is done within the frame in which it was asked for.
    void stepFrames(int count);
    /// How long frames have waited for that, which a game would spend drawing other frames.
    Seconds writeWaits() const { return writeWaits_; }
    void step(Seconds time);
    /// How many frames have passed since the host was made.
    int framesStepped() const { return framesStepped_; }
    /// Steps until every HTTP request has had its callback.
    void finishRequests();
    void draw();
    engine::Image screen();
    /// Saves the screen as build/screens/<name>.png.
    void saveScreen(const std::string& name);

    /// The clock starts at noon on Sunday, 20 December 2026.
    void setTime(std::int64_t secondsSinceEpoch) { time_ = static_cast<double>(secondsSinceEpoch); }
    /// Moves the clock while no frame passes.
    void skipTime(Seconds time) { time_ += time.count(); }

    /// Chance gives the scripted draws first, then the fixed one if there is any, else a seeded series.
    void scriptChance(std::deque<std::uint32_t> draws) { scripted_ = std::move(draws); }
    void fixChance(std::optional<std::uint32_t> draw) { fixed_ = draw; }
    void seedChance(std::uint32_t seed) { series_.seed(seed); }

private:
    struct Machine;

    std::uint32_t nextChance();

    std::string assetsDir_;
    std::string writableDir_;
    bool ownsWritableDir_;
    int width_ = 640;
    int height_ = 1136;
    std::unique_ptr<Machine> machine_;
    std::unique_ptr<engine::Application> application_;
    Seconds writeWaits_{};
    int framesStepped_ = 0;

    double time_ = static_cast<double>(timeOf(2026, 12, 20));
    std::deque<std::uint32_t> scripted_;
    std::optional<std::uint32_t> fixed_;
    std::mt19937 series_;
};

}  // namespace support
