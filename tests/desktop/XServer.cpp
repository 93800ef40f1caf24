#include "tests/desktop/XServer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/storage/Files.h"
#include "tests/support/Spawned.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

using namespace std::chrono_literals;

namespace xserver {

bool waitFor(const std::function<bool()>& ready) {
    const auto end = std::chrono::steady_clock::now() + kLongestWait;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

XServer::XServer(bool sharedMemory) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> command{
        "Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    if (!sharedMemory) command.insert(command.end(), {"-extension", "MIT-SHM"});
    pid_ = spawned::spawnProgram(command, {}, spawned::Output::Hidden);
    close(ready[1]);
    // The number and the end of its line may come in two writes.
    std::string number;
    for (char byte = 0; read(ready[0], &byte, 1) == 1 && byte != '\n';) number += byte;
    close(ready[0]);
    name_ = ":" + number;
    // An error of the game's window, such as its being gone, is told by the game's end instead.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    display_ = number.empty() ? nullptr : XOpenDisplay(name_.c_str());
    if (!display_) {
        // Left running, it would hold the test's output open.
        end();
        throw std::runtime_error(number.empty() ? "the X server did not start" : "cannot reach " + name_);
    }
}

XServer::~XServer() { end(); }

void XServer::end() {
    if (display_) XCloseDisplay(std::exchange(display_, nullptr));
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

xserver::Window XServer::windowNamed(const std::string& title) {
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

std::pair<int, int> XServer::sizeOf(Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    return {attributes.width, attributes.height};
}

void XServer::resize(Window window, unsigned width, unsigned height) {
    XResizeWindow(display_, window, width, height);
    XSync(display_, False);
}

void XServer::minimise(Window window) {
    XUnmapWindow(display_, window);
    XSync(display_, False);
}

void XServer::restore(Window window) {
    XMapWindow(display_, window);
    XSync(display_, False);
}

void XServer::click(Window window, int x, int y) {
    int onScreenX = 0, onScreenY = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &onScreenX, &onScreenY,
                          &child);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), onScreenX, onScreenY, CurrentTime);
    XSync(display_, False);
    // A hand takes a moment between moving the mouse, pressing and letting go.
    std::this_thread::sleep_for(100ms);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XSync(display_, False);
    std::this_thread::sleep_for(100ms);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XSync(display_, False);
}

GameOnAnXServer::GameOnAnXServer(bool sharedMemory, std::string dataHome)
    : x(sharedMemory), dataHome(std::move(dataHome)) {
    std::filesystem::create_directories(this->dataHome + "/mossbell");
}

GameOnAnXServer::~GameOnAnXServer() {
    if (pid_ > 0 && kill(pid_, SIGKILL) == 0) waitpid(pid_, nullptr, 0);
}

void GameOnAnXServer::start() {
    pid_ = spawned::spawnProgram(
        {MOSSBELL_BAKED_DIR "/mossbell"},
        {{"DISPLAY", x.name()}, {"XDG_DATA_HOME", dataHome}, {"SDL_AUDIODRIVER", "dummy"}},
        spawned::Output::Hidden);
}

testing::AssertionResult GameOnAnXServer::stillRuns() const {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the game ended with status " << status;
}

bool GameOnAnXServer::logged(const std::string& words) const {
    std::error_code error;
    return std::filesystem::exists(log, error) && engine::files::read(log).find(words) != std::string::npos;
}

testing::AssertionResult GameOnAnXServer::quitsCleanly() {
    kill(pid_, SIGTERM);
    int status = 0;
    const bool ended = waitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; });
    if (!ended) {
        kill(pid_, SIGKILL);
        waitpid(std::exchange(pid_, 0), nullptr, 0);
        return testing::AssertionFailure() << "the game did not end after SIGTERM";
    }
    pid_ = 0;
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the game ended with status " << status;
}

}  // namespace xserver
