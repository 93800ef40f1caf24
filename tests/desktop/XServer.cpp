#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "tests/support/Host.h"
#include "tests/support/Spawned.h"

// Last, since its macros would change names in the headers above.
#include <X11/Xlib.h>

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr auto kLongestWait = 60s;

/// Asks `ready` again and again until it holds or the wait is too long.
template <class Ready>
bool waitFor(Ready ready) {
    const auto end = std::chrono::steady_clock::now() + kLongestWait;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

/// A real X server of the test's own, with or without the shared memory that remote displays and many
/// containers lack.
class XServer {
public:
    explicit XServer(bool sharedMemory) {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        std::vector<std::string> command{"Xvfb",      "-displayfd", std::to_string(ready[1]),
                                         "-screen",   "0",          "1280x1024x24",
                                         "-nolisten", "tcp"};
        if (!sharedMemory) command.insert(command.end(), {"-extension", "MIT-SHM"});
        pid_ = spawned::spawnProgram(command, {}, spawned::Output::Hidden);
        close(ready[1]);
        char number[16] = {};
        const ssize_t got = read(ready[0], number, sizeof number - 1);
        close(ready[0]);
        if (got <= 0) throw std::runtime_error("the X server did not start");
        name_ = ":" + std::string(number, static_cast<std::size_t>(got - 1));
        // An error of the game's window, such as its being gone, is told by the game's end instead.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        display_ = XOpenDisplay(name_.c_str());
        if (!display_) throw std::runtime_error("cannot reach " + name_);
    }
    ~XServer() {
        if (display_) XCloseDisplay(display_);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    const std::string& name() const { return name_; }

    /// The top-level window of that title, once it has been shown.
    Window windowNamed(const std::string& title) {
        Window found = 0;
        waitFor([&] {
            Window root = 0, parent = 0, *children = nullptr;
            unsigned count = 0;
            XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
            for (unsigned i = 0; i < count && !found; ++i) {
                char* name = nullptr;
                XWindowAttributes attributes{};
                if (XFetchName(display_, children[i], &name) && title == name &&
                    XGetWindowAttributes(display_, children[i], &attributes) &&
                    attributes.map_state == IsViewable)
                    found = children[i];
                XFree(name);
            }
            XFree(children);
            return found != 0;
        });
        return found;
    }

    /// As a window manager would, with no window manager running: the window takes the size at once.
    void resize(Window window, unsigned width, unsigned height) {
        XResizeWindow(display_, window, width, height);
        XSync(display_, False);
    }
    /// Unmapping is what minimising does to a window.
    void minimise(Window window) {
        XUnmapWindow(display_, window);
        XSync(display_, False);
    }
    void restore(Window window) {
        XMapWindow(display_, window);
        XSync(display_, False);
    }

private:
    pid_t pid_ = 0;
    std::string name_;
    Display* display_ = nullptr;
};

/// The real executable on a real X server, moved about as a player would and ended by SIGTERM.
class OnAnXServer : public testing::TestWithParam<bool> {
protected:
    OnAnXServer() { std::filesystem::create_directories(dataHome + "/mossbell"); }
    ~OnAnXServer() override {
        if (game_ > 0 && kill(game_, SIGKILL) == 0) waitpid(game_, nullptr, 0);
    }

    /// Whether the game is still running, and how it ended if not.
    testing::AssertionResult stillRuns() const {
        int status = 0;
        if (waitpid(game_, &status, WNOHANG) == 0) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the game ended with status " << status;
    }

    pid_t start() {
        game_ = spawned::spawnProgram(
            {MOSSBELL_BAKED_DIR "/mossbell"},
            {{"DISPLAY", x.name()}, {"XDG_DATA_HOME", dataHome}, {"SDL_AUDIODRIVER", "dummy"}},
            spawned::Output::Hidden);
        return game_;
    }

    /// Once the first stage is being drawn.
    bool isPlaying() const {
        std::error_code error;
        return std::filesystem::exists(log, error) &&
               files::read(log).find("MainScene::init") != std::string::npos;
    }

    /// How the game ended after SIGTERM.
    int quit() {
        kill(game_, SIGTERM);
        int status = 0;
        waitpid(game_, &status, 0);
        game_ = 0;
        return status;
    }

    XServer x{GetParam()};
    const support::Host host{""};
    const std::string dataHome = host.writableDir();
    const std::string save = dataHome + "/mossbell/save.db";
    const std::string log = dataHome + "/mossbell/mossbell.log";
    pid_t game_ = 0;
};

TEST_P(OnAnXServer, ResizingMinimisingAndSigtermEndCleanlyWithTheSaveIntact) {
    {
        Store planted;
        ASSERT_EQ(planted.open(save), Store::OpenResult::Opened);
        planted.setInt("app_point", 4321);
    }
    start();
    const Window window = x.windowNamed("Mossbell");
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(waitFor([&] { return isPlaying(); }));
    // Larger and then smaller: each new size makes a new frame buffer and lets go of the old one.
    for (const auto& [width, height] : {std::pair{640u, 1136u}, {360u, 640u}, {700u, 1000u}}) {
        x.resize(window, width, height);
        std::this_thread::sleep_for(500ms);
        ASSERT_TRUE(stillRuns()) << width << " x " << height;
    }
    x.minimise(window);
    std::this_thread::sleep_for(500ms);
    x.restore(window);
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(stillRuns());

    const int status = quit();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << status;
    Store after;
    ASSERT_EQ(after.open(save), Store::OpenResult::Opened);
    EXPECT_EQ(after.getInt("app_point"), 4321);
    EXPECT_GT(after.getInt64("last_playing_game"), 0);  // what going to the background stores
}

INSTANTIATE_TEST_SUITE_P(, OnAnXServer, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SharedMemory" : "NoSharedMemory"; });

}  // namespace
