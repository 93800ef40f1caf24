#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

// Xlib's own, which its header would declare along with macros and names that clash with the game's.
struct _XDisplay;

namespace xserver {

/// An X window's id.
using Window = unsigned long;

constexpr std::chrono::seconds kLongestWait{60};

/// Asks `ready` again and again until it holds or the wait is too long.
bool waitFor(const std::function<bool()>& ready);

/// A real X server of the test's own, with or without the shared memory that remote displays and many
/// containers lack.
class XServer {
public:
    explicit XServer(bool sharedMemory);
    ~XServer();

    const std::string& name() const { return name_; }

    /// The top-level window of that title, once it has been shown.
    Window windowNamed(const std::string& title);
    /// The window's size in pixels.
    std::pair<int, int> sizeOf(Window window);

    /// As a window manager would, with no window manager running: the window takes the size at once.
    void resize(Window window, unsigned width, unsigned height);
    /// Unmapping is what minimising does to a window.
    void minimise(Window window);
    void restore(Window window);
    /// Moves the pointer to that pixel of the window and clicks the left button there, as a mouse does.
    void click(Window window, int x, int y);

private:
    void end();

    pid_t pid_ = 0;
    std::string name_;
    _XDisplay* display_ = nullptr;
};

/// The real executable on an X server of its own, playing in that data directory, and ended by SIGKILL if it
/// is still running at the end.
class GameOnAnXServer {
public:
    GameOnAnXServer(bool sharedMemory, std::string dataHome);
    ~GameOnAnXServer();

    void start();
    /// Whether the game is still running, and how it ended if not.
    testing::AssertionResult stillRuns() const;
    /// Once the first stage is being drawn.
    bool isPlaying() const { return logged("MainScene::init"); }
    /// Whether the log has a line that contains the words.
    bool logged(const std::string& words) const;
    /// Sends SIGTERM and says how the game ended; a game that has not ended within the longest wait is
    /// killed, and the result says so. Either way, the game is gone.
    testing::AssertionResult quitsCleanly();
    pid_t pid() const { return pid_; }

    XServer x;
    const std::string dataHome;
    const std::string save = dataHome + "/mossbell/save.db";
    const std::string log = dataHome + "/mossbell/mossbell.log";

private:
    pid_t pid_ = 0;
};

}  // namespace xserver
