#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

struct _XDisplay;

namespace bench {

/// What a window showed at one moment, row by row, each pixel 0xRRGGBB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// How much of `area` two pictures of one window show alike: the share of its 8-pixel blocks whose colours
/// are close. An animation moves a few blocks; a missing picture changes many.
double likeness(const Picture& one, const Picture& other, engine::Rect area);

/// The X display on which the benchmark's windows are: real clicks on them, their pixels and their state.
class Screen {
public:
    /// Opens the display that DISPLAY names, first starting Xvfb when none is named, and a window manager,
    /// openbox, when none runs on it.
    Screen();
    Screen(const Screen&) = delete;
    ~Screen();

    /// Moves the pointer there, in the window's coordinates, and lets the window see it come.
    void point(unsigned long window, int x, int y);
    /// Presses and releases the left button where the pointer is. The CLOCK_MONOTONIC time just before.
    long long click();
    Picture grab(unsigned long window);
    /// The window that the window manager manages for that process; throws when there is none.
    unsigned long windowOf(int pid);
    /// Whether the window manager has the window iconified, as its WM_STATE says.
    bool isIconic(unsigned long window);

private:
    void startWindowManager();

    _XDisplay* display_ = nullptr;
    std::vector<int> started_;
};

/// The display of the benchmark's windows, opened on first use.
Screen& screen();

long long monotonicNanoseconds();

}  // namespace bench
