#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/Window.h"

using namespace engine;

namespace {

constexpr Color kGame{200, 40, 40};
constexpr Color kMark{40, 40, 200};

/// The window's pixels as it shows them.
struct Shown {
    int width = 0;
    int height = 0;
    std::vector<Uint32> pixels;

    Color at(int x, int y) const {
        const Uint32 pixel = pixels.at(static_cast<std::size_t>(y * width + x));
        return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel)};
    }
};

/// Whether two colours differ by no more than scaling's blur between neighbours of those colours.
bool near(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60; }

class WindowOfAnySize : public testing::Test {
protected:
    WindowOfAnySize() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Without a GL library the window is one of plain pixels, and no driver is loaded that outlives it.
        setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
    }

    /// Draws one frame as the main loop does: the game's area in one colour, with a square of another whose
    /// middle lies at `mark`, a share of the area's width and height.
    Shown showFrame(Vec2 mark) {
        window.beginFrame();
        Renderer& renderer = window.renderer();
        renderer.beginFrame();
        const Rect area = window.gameArea();
        renderer.fill(area, kGame, 1);
        const float side = area.width / 10;
        renderer.fill(
            {area.x + area.width * mark.x - side / 2, area.y + area.height * mark.y - side / 2, side, side},
            kMark, 1);
        renderer.endFrame();
        window.present();

        Shown shown;
        SDL_Renderer* sdl = SDL_GetRenderer(window.handle());
        SDL_GetRendererOutputSize(sdl, &shown.width, &shown.height);
        shown.pixels.resize(static_cast<std::size_t>(shown.width * shown.height));
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.pixels.data(), shown.width * 4);
        return shown;
    }

    desktop::Window window{{}, desktop::Window::Display::Optional};
};

TEST_F(WindowOfAnySize, ShowsTheWholeGameInItsMiddleAndTakesAClickWhereItShowsWhatWasDrawn) {
    // Smaller than the game, in its shape and wider; and larger, taller than its shape.
    for (const auto& [width, height] : {std::pair{320, 568}, {500, 700}, {700, 1400}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        SDL_SetWindowSize(window.handle(), width, height);
        const Vec2 mark{0.3f, 0.6f};
        const Shown shown = showFrame(mark);
        ASSERT_EQ(shown.width, width);
        ASSERT_EQ(shown.height, height);

        const Rect box = desktop::letterbox({float(width), float(height)});
        const int left = int(box.x);
        const int top = int(box.y);
        const int right = int(box.x + box.width) - 1;
        const int bottom = int(box.y + box.height) - 1;
        // The bars beside or above the game stay black; the game reaches the box's edges.
        if (left > 0) {
            EXPECT_EQ(shown.at(left - 1, height / 2), (Color{0, 0, 0}));
        }
        if (top > 0) {
            EXPECT_EQ(shown.at(width / 2, top - 1), (Color{0, 0, 0}));
        }
        EXPECT_TRUE(near(shown.at(left, top), kGame));
        EXPECT_TRUE(near(shown.at(right, bottom), kGame));

        // The square shows where it was drawn in the box, and a click on its middle lands on its middle.
        const int markX = int(box.x + box.width * mark.x);
        const int markY = int(box.y + box.height * mark.y);
        EXPECT_TRUE(near(shown.at(markX, markY), kMark));
        const Rect area = window.gameArea();
        const Vec2 clicked = window.toPixels(markX, markY);
        EXPECT_NEAR(clicked.x, area.x + area.width * mark.x, area.width / 100);
        EXPECT_NEAR(clicked.y, area.y + area.height * mark.y, area.height / 100);
    }
}

}  // namespace
