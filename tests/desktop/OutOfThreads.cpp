#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "desktop/Window.h"
#include "engine/storage/Store.h"
#include "tests/desktop/XServer.h"
#include "tests/game/GameTest.h"
#include "tests/support/Spawned.h"

using namespace engine;
using namespace std::chrono_literals;
using xserver::waitFor;
namespace fs = std::filesystem;

namespace {

/// From now on the process's main thread starts no thread: the kernel says it has none to spare.
pid_t startNoMoreThreads(pid_t game) {
    const pid_t tracer = spawned::spawnProgram({"strace", "-q", "-o", "/dev/null", "-p", std::to_string(game),
                                                "-e", "trace=clone3", "-e", "inject=clone3:error=EAGAIN"});
    const auto traced = [game] {
        std::ifstream status("/proc/" + std::to_string(game) + "/status");
        for (std::string word; status >> word;) {
            if (word == "TracerPid:") return status >> word && word != "0";
        }
        return false;
    };
    waitFor(traced);
    return tracer;
}

/// The real game, out of threads when the player shares a picture of the room.
class OutOfThreads : public GameTest {
protected:
    /// Where the middle of the node lies on the game's area, from its left and from its top, in parts of
    /// its width and height.
    static Vec2 placeOf(const Node& node) {
        const Vec2 middle = support::Player::middleOf(node);
        const Size design = Director::instance().winSize();
        return {middle.x / design.width, 1 - middle.y / design.height};
    }
    /// The pixel of the window at that place of the game's area, as the window shows it.
    static std::pair<int, int> pixelOf(Vec2 place, std::pair<int, int> window) {
        const Rect area =
            desktop::letterbox({static_cast<float>(window.first), static_cast<float>(window.second)});
        return {static_cast<int>(area.x + place.x * area.width),
                static_cast<int>(area.y + place.y * area.height)};
    }
};

TEST_F(OutOfThreads, AShareWhoseWriterCannotStartIsToldSharesNothingAndTheGameQuitsCleanly) {
    // Today by the real clock, whose flyer is then marked as seen.
    host.setTime(std::time(nullptr));
    startWithoutButterflies();
    data.setPoint(4321);
    const Vec2 share = placeOf(player.find("btnShare"));
    host.quit();
    xserver::GameOnAnXServer game{true, host.writableDir() + "/home"};
    fs::copy_file(host.writableDir() + "/save.db", game.save);

    game.start();
    const xserver::Window window = game.x.windowNamed("Mossbell");
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(waitFor([&] { return game.logged("MainScene::onEnterTransitionDidFinish"); }));
    const pid_t tracer = startNoMoreThreads(game.pid());
    const auto [x, y] = pixelOf(share, game.x.sizeOf(window));
    game.x.click(window, x, y);

    EXPECT_TRUE(waitFor([&] { return game.logged("きー:screenShotSaveFailed"); }));
    EXPECT_TRUE(game.logged("MainUILayer::shareTouchEvent"));
    EXPECT_TRUE(game.logged("screenshot.png: cannot be written: no thread to write it"));
    // What the share dialog says when it shows the picture, which it then offers to share.
    EXPECT_FALSE(game.logged("取得したパス"));
    EXPECT_FALSE(fs::exists(game.dataHome + "/mossbell/screenshot.png"));
    EXPECT_TRUE(game.stillRuns());

    // The tracer lets go first: the quit needs no thread, and the sanitizers' leak checker cannot run traced.
    kill(tracer, SIGTERM);
    waitpid(tracer, nullptr, 0);
    EXPECT_TRUE(game.quitsCleanly());
    Store after;
    ASSERT_EQ(after.open(game.save), Store::OpenResult::Opened);
    EXPECT_EQ(after.getInt("app_point"), 4321);
    EXPECT_TRUE(after.getBool("TUTORIAL_END"));
}

}  // namespace
