/*
 * Provides an X display to work on and compares what its windows show. The constructor finds or
 * starts the server first and then the window manager, which is looked for and run on that server.
 * A window from `windowOf` can be pointed at, clicked and grabbed; `click` presses wherever
 * `point` last left the pointer. Two grabbed pictures go to `likeness`, which compares the mean
 * colours of their blocks.
 */
#include "bench/Screen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <thread>

#include "bench/Process.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr int kBlock = 8;
// The most by which a channel's mean, from 0 to 255, may differ between blocks that count as
// alike.
constexpr int kCloseColour = 24;

/// Starts Xvfb on a display that no other server has, and names it in DISPLAY.
int startXvfb() {
    int ends[2];
    // `spawn` closes our write end, so a server that dies ends the read loop below, and no digits
    // then mean failure. Otherwise the loop waits for the newline after the number: "99" gives the
    // display ":99".
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t pid = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                            {{ends[1], 3}});
    std::string number;
    char digit = 0;
    while (read(ends[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(ends[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return pid;
}

/// Waits for the display to take connections.
_XDisplay* openDisplay() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (Display* display = XOpenDisplay(nullptr)) return display;
        std::this_thread::sleep_for(50ms);
    }
    throw std::runtime_error(std::string("cannot open the display ") + std::getenv("DISPLAY"));
}

/// The first 32-bit word of a window's property, if it has one of that type.
std::optional<long> firstWordOf(Display* display, Window window, const char* property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1, False, type, &actualType,
                       &format, &count, &left, &data);
    std::optional<long> word;
    // Xlib hands over 32-bit items as an array of `long`, even where that has 64 bits, hence the
    // cast. A missing property or one of another type gives a count of 0.
    if (data && count >= 1 && format == 32) word = reinterpret_cast<long*>(data)[0];
    if (data) XFree(data);
    return word;
}

bool hasWindowManager(Display* display) {
    return firstWordOf(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW)
        .has_value();
}

/// The mean colour of a block, by channel.
std::array<int, 3> meanOf(const Picture& picture, int left, int top) {
    std::array<int, 3> sum{};
    int count = 0;
    for (int y = top; y < std::min(top + kBlock, picture.height); ++y) {
        for (int x = left; x < std::min(left + kBlock, picture.width); ++x) {
            const std::uint32_t pixel = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
            for (int channel = 0; channel < 3; ++channel)
                sum[channel] += (pixel >> (16 - 8 * channel)) & 0xff;
            ++count;
        }
    }
    // A block at the picture's right or bottom edge may have fewer than 64 pixels, and one with
    // none must not divide by 0.
    for (int& channel : sum) channel /= std::max(1, count);
    return sum;
}

}  // namespace

Screen& screen() {
    static Screen shared;
    return shared;
}

long long monotonicNanoseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

double likeness(const Picture& one, const Picture& other, engine::Rect area) {
    // Pictures of different sizes give 0, and so does an area outside them. Blocks are laid from
    // the area's corner, so an area of 20 by 8 makes three; with one of them unlike, the result is
    // 0.67.
    if (one.width != other.width || one.height != other.height) return 0;
    const int left = std::max(0, static_cast<int>(area.x));
    const int top = std::max(0, static_cast<int>(area.y));
    const int right = std::min(one.width, static_cast<int>(area.x + area.width));
    const int bottom = std::min(one.height, static_cast<int>(area.y + area.height));
    int alike = 0;
    int blocks = 0;
    for (int y = top; y < bottom; y += kBlock) {
        for (int x = left; x < right; x += kBlock) {
            const auto a = meanOf(one, x, y);
            const auto b = meanOf(other, x, y);
            // One channel is enough to tell blocks apart: blue means of 100 and 125 are 25 apart,
            // so the blocks differ even if red and green agree.
            bool close = true;
            for (int channel = 0; channel < 3; ++channel)
                close &= std::abs(a[channel] - b[channel]) <= kCloseColour;
            alike += close;
            ++blocks;
        }
    }
    return blocks == 0 ? 0 : static_cast<double>(alike) / blocks;
}

Screen::Screen() {
    const char* named = std::getenv("DISPLAY");
    if (!named || !*named) {
        started_.push_back(startXvfb());
    }
    display_ = openDisplay();
    if (!hasWindowManager(display_)) startWindowManager();
}

Screen::~Screen() {
    // Closed first, while the server still answers. Then the programs end in reverse order, the
    // window manager before the server it needs.
    XCloseDisplay(display_);
    for (auto pid = started_.rbegin(); pid != started_.rend(); ++pid) {
        kill(*pid, SIGTERM);
        waitpid(*pid, nullptr, 0);
    }
}

void Screen::startWindowManager() {
    started_.push_back(spawn({"openbox"}));
    for (int attempt = 0; attempt < 100 && !hasWindowManager(display_); ++attempt)
        std::this_thread::sleep_for(50ms);
    if (!hasWindowManager(display_)) throw std::runtime_error("openbox did not start");
}

void Screen::point(unsigned long window, int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // XTest moves the pointer in the screen's coordinates: for a window at (100, 50), the point
    // (10, 20) becomes (110, 70).
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    // `XSync` waits until the server has handled the move; the pause then gives the window's
    // program time to react.
    XSync(display_, False);
    std::this_thread::sleep_for(50ms);
}

long long Screen::click() {
    const long long start = monotonicNanoseconds();
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    // Sends the events without waiting for the server's answer, as `XSync` would.
    XFlush(display_);
    return start;
}

Picture Screen::grab(unsigned long window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) throw std::runtime_error("no such window");
    // The window must be mapped and lie wholly on the screen, or X refuses to read it.
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the window's pixels");
    Picture picture{attributes.width, attributes.height, {}};
    picture.pixels.reserve(static_cast<std::size_t>(picture.width * picture.height));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xffffff));
    }
    XDestroyImage(image);
    return picture;
}

unsigned long Screen::windowOf(int pid) {
    const Atom state = XInternAtom(display_, "WM_STATE", False);
    std::vector<Window> unseen{DefaultRootWindow(display_)};
    while (!unseen.empty()) {
        const Window window = unseen.back();
        unseen.pop_back();
        // Both properties are needed: the pid tells whose window it is, and the window manager
        // sets WM_STATE on those it manages, so other windows of the process are passed over.
        if (firstWordOf(display_, window, "_NET_WM_PID", XA_CARDINAL) == pid &&
            firstWordOf(display_, window, "WM_STATE", state))
            return window;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, window, &root, &parent, &children, &count)) continue;
        unseen.insert(unseen.end(), children, children + count);
        if (children) XFree(children);
    }
    throw std::runtime_error("no window of process " + std::to_string(pid));
}

bool Screen::isIconic(unsigned long window) {
    // Without a WM_STATE the comparison is false, so such a window is not iconic.
    return firstWordOf(display_, window, "WM_STATE", XInternAtom(display_, "WM_STATE", False)) == IconicState;
}

}  // namespace bench
