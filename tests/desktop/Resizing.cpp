#include <gmock/gmock.h>

#include <thread>

#include "engine/storage/Store.h"
#include "tests/desktop/XServer.h"
#include "tests/support/Host.h"

using namespace engine;
using namespace std::chrono_literals;
using xserver::waitFor;

namespace {

/// The real executable on a real X server, moved about as a player would and ended by SIGTERM.
class OnAnXServer : public testing::TestWithParam<bool> {
protected:
    const support::Host host{""};
    xserver::GameOnAnXServer game{GetParam(), host.writableDir()};
};

TEST_P(OnAnXServer, ResizingMinimisingAndSigtermEndCleanlyWithTheSaveIntact) {
    {
        Store planted;
        ASSERT_EQ(planted.open(game.save), Store::OpenResult::Opened);
        planted.setInt("app_point", 4321);
    }
    game.start();
    const xserver::Window window = game.x.windowNamed("Mossbell");
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(waitFor([&] { return game.isPlaying(); }));
    // Larger and then smaller: each new size makes a new frame buffer and lets go of the old one.
    for (const auto& [width, height] : {std::pair{640u, 1136u}, {360u, 640u}, {700u, 1000u}}) {
        game.x.resize(window, width, height);
        std::this_thread::sleep_for(500ms);
        ASSERT_TRUE(game.stillRuns()) << width << " x " << height;
    }
    game.x.minimise(window);
    std::this_thread::sleep_for(500ms);
    game.x.restore(window);
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(game.stillRuns());

    EXPECT_TRUE(game.quitsCleanly());
    Store after;
    ASSERT_EQ(after.open(game.save), Store::OpenResult::Opened);
    EXPECT_EQ(after.getInt("app_point"), 4321);
    EXPECT_GT(after.getInt64("last_playing_game"), 0);  // what going to the background stores
}

INSTANTIATE_TEST_SUITE_P(, OnAnXServer, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SharedMemory" : "NoSharedMemory"; });

}  // namespace
