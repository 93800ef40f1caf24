#pragma once

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "tests/support/Player.h"

using namespace std::chrono_literals;

/// A running, empty scene on the headless host. Assets are whatever a test writes to the writable directory.
class SceneTest : public testing::Test {
protected:
    static constexpr std::uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kWhite = 0xffffffff,
                                   kBlack = 0xff000000;

    SceneTest() {
        engine::setLogListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        host.boot();
        engine::files::setRoots(host.writableDir(), host.writableDir());
        director.setDesignSize({640, 1136});
        director.replaceScene(engine::Scene::create());
        host.stepFrames(1);
    }
    ~SceneTest() override { engine::setLogListener({}); }
    void TearDown() override {
        EXPECT_THAT(errors, testing::IsEmpty()) << "errors that the test did not take";
    }

    engine::Scene& scene() { return *director.runningScene(); }
    std::string path(const std::string& name) const { return host.writableDir() + "/" + name; }

    /// Writes a picture whose left and right halves have a colour each.
    void writePicture(const std::string& name, int width, int height, std::uint32_t left,
                      std::uint32_t right) {
        engine::Image image{width, height, {}};
        for (int i = 0; i < width * height; ++i) image.pixels.push_back(i % width < width / 2 ? left : right);
        ASSERT_TRUE(image.savePng(path(name)));
    }

    void note(std::string event) { events.push_back(std::move(event)); }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    /// The errors logged so far, which the test then need not expect to be gone.
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }

    std::vector<std::string> events;
    std::vector<std::string> errors;
    engine::Director& director = engine::Director::instance();
    support::Host host{""};
    support::Player player{host};
};
