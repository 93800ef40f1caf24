/*
 * Opens the game's window and gives the game a surface to draw on, in one of two ways. Normally
 * drawing goes straight to the window; with a software renderer and a window narrower than the
 * design, it goes to a canvas of the design's size, which present() then shrinks into place.
 * gameArea() and toPixels() follow the same choice, so that touches and drawing share one
 * coordinate space. A frame is beginFrame(), the drawing, then present().
 */
#include "desktop/Window.h"

#include "Classes/common/GameTypes.h"
#include "desktop/WindowGl.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <stdexcept>
#include <utility>

using namespace engine;

namespace desktop {
namespace {

constexpr Size kShape = common::kDesignSize;
constexpr float kShareOfDesktop = 0.9f;

// SDL keeps just its latest error, so this has to be called before another SDL call can replace
// it.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + "：" + SDL_GetError()); }

/// Without a display SDL settles for a driver that shows nothing.
bool hasDisplay() {
    const char* name = SDL_GetCurrentVideoDriver();
    const std::string_view driver = name ? name : "dummy";
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

void startVideo(const ContextAttributes& attributes, Window::Display display) {
    // The hints are set before the video starts, since SDL reads the screensaver one while
    // starting. The last one lets the click that focuses the window reach the game as well.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (display == Window::Display::Required && !hasDisplay())) {
        throw std::runtime_error("没有可以打开窗口的显示器。");
    }
    // These act on windows and contexts made later, so they must be set before SDL_CreateWindow().
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

Size fittingSize() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kShape;
    // Never larger than the design, and at most nine tenths of the usable height. Were the design
    // 600 by 1000 and the room 1920 by 1000, the limits would be 600 by 900 and the window 540 by
    // 900.
    return letterbox({std::min(static_cast<float>(room.w), kShape.width),
                      std::min(static_cast<float>(room.h) * kShareOfDesktop, kShape.height)})
        .size();
}

/// Whether GL fills the pixels on the processor, as Mesa's software drivers do.
bool isSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return false;
    using GetString = const GLubyte* (*)(GLenum);
    // Looked up at run time, so that nothing here links against GL. The name check above comes
    // first because other renderers have no GL context to ask.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    if (!name) return false;
    const std::string_view driver = reinterpret_cast<const char*>(name);
    return driver.starts_with("llvmpipe") || driver.starts_with("softpipe") ||
           driver.starts_with("Software Rasterizer");
}

/// SDL's own blitter, whose pixels the display shows as they are rather than through GL.
SDL_Renderer* createSoftwareRenderer(SDL_Window* window) {
    // Set before the renderer asks for the window's surface, or SDL might put that surface on the
    // screen through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

/// SDL's first choice, GL, unless GL is done in software: SDL's own blitter then costs the processor a
/// seventh as much on a full stage, and draws what the software renderer of the tests draws. A driver named
/// in SDL's hint is kept.
SDL_Renderer* createRenderer(SDL_Window* window, bool gl) {
    if (!gl) {
        if (SDL_Renderer* software = createSoftwareRenderer(window)) return software;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    // The first renderer stays unless it turns out to be GL done in software while nobody has
    // named a driver.
    if (!gl || !renderer || SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !isSoftwareGl(renderer)) return renderer;
    // A window holds one renderer at a time, so this one goes before the next is made. If the
    // blitter then fails, SDL's first choice is made anew.
    SDL_DestroyRenderer(renderer);
    SDL_Renderer* software = createSoftwareRenderer(window);
    return software ? software : SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
}

/// A picture to draw the game on at its own size, where the renderer fills pixels itself.
SDL_Texture* createCanvas(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // No canvas for a renderer on the graphics hardware: the game is then drawn to the window at
    // any size.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
    const auto width = static_cast<int>(kShape.width);
    const auto height = static_cast<int>(kShape.height);
    // The window's own format comes first, since copying the canvas then needs no conversion of
    // pixels.
    for (const Uint32 format : {SDL_GetWindowPixelFormat(window), Uint32{SDL_PIXELFORMAT_ARGB8888}}) {
        if (SDL_Texture* canvas =
                SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height)) {
            // The finished picture replaces what lies beneath it, whatever its alpha says.
            SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(canvas, SDL_ScaleModeLinear);
            return canvas;
        }
    }
    return nullptr;
}

}  // namespace

Window::Window(const ContextAttributes& attributes, Display display)
    : window_(nullptr, SDL_DestroyWindow),
      sdl_(nullptr, SDL_DestroyRenderer),
      canvas_(nullptr, SDL_DestroyTexture) {
    startVideo(attributes, display);
    const Size size = fittingSize();
    const bool gl = mayUseGl();
    // Asking for OpenGL at once spares the renderer from making the window a second time.
    for (const Uint32 surface : {gl ? Uint32{SDL_WINDOW_OPENGL} : Uint32{0}, Uint32{0}}) {
        // The second pass, without OpenGL, makes a window just when the first has failed.
        if (window_) break;
        window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.width), static_cast<int>(size.height),
                                       surface | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    }
    if (!window_) fail("无法打开窗口");
    SDL_SetWindowMinimumSize(window_.get(), 160, 284);
    sdl_.reset(createRenderer(window_.get(), gl));
    if (!sdl_) fail("无法在窗口里绘图");
    canvas_.reset(createCanvas(window_.get(), sdl_.get()));
    renderer_.emplace(sdl_.get());
}

Window::~Window() {
    // Released by hand, because the members would otherwise go after SDL_QuitSubSystem(). Whatever
    // belongs to the SDL renderer goes before it, and the renderer before the window.
    renderer_.reset();
    canvas_.reset();
    sdl_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rect Window::gameArea() const {
    return drawsOnCanvas() ? Rect{0, 0, kShape.width, kShape.height} : letterbox(pixelSize());
}

Vec2 Window::toPixels(int mouseX, int mouseY) const {
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // The mouse comes in window units, which are larger than pixels on a dense display: in a
    // window 400 units and 800 pixels wide, 100, 50 becomes 200, 100.
    const Vec2 pixel = Vec2{static_cast<float>(mouseX), static_cast<float>(mouseY)} *
                       (pixelSize().width / static_cast<float>(width));
    if (!drawsOnCanvas()) return pixel;
    const Rect shown = letterbox(pixelSize());
    // Undoes what present() does to the canvas. With the picture at x = 10, 300 wide, and a design
    // 600 wide, pixel 160 becomes (160 - 10) * 2 = 300. A point on the bars falls outside the
    // stage.
    return (pixel - Vec2{shown.x, shown.y}) * (kShape.width / shown.width);
}

void Window::beginFrame() {
    // Kept for present(), which could not ask again: while the canvas is the target, SDL gives the
    // canvas's size as the output size.
    onCanvas_ = drawsOnCanvas();
    renderer_->setScreen(onCanvas_ ? canvas_.get() : nullptr);
}

void Window::present() {
    if (std::exchange(onCanvas_, false)) {
        // Back to the window before anything is measured or copied, since both work on the current
        // target.
        renderer_->setScreen(nullptr);
        const Size size = pixelSize();
        const Rect shown = letterbox(size);
        // Bars remain beside the picture, and what earlier frames left there has to be blacked
        // out.
        if (shown.size() != size) {
            SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, 255);
            SDL_RenderClear(sdl_.get());
        }
        const SDL_Rect to{static_cast<int>(shown.x), static_cast<int>(shown.y), static_cast<int>(shown.width),
                          static_cast<int>(shown.height)};
        SDL_RenderCopy(sdl_.get(), canvas_.get(), nullptr, &to);
    }
    SDL_RenderPresent(sdl_.get());
}

// Being narrower than the design means that the canvas is shrunk and never enlarged.
bool Window::drawsOnCanvas() const { return canvas_ && letterbox(pixelSize()).width < kShape.width; }

Size Window::pixelSize() const {
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Rect letterbox(Size surface) {
    // The smaller ratio makes the whole design fit. For a design of 600 by 1000 on a surface of
    // 800 by 600 it is 0.6, which gives 360 by 600 at 220, 0.
    const float scale = std::min(surface.width / kShape.width, surface.height / kShape.height);
    // At least one pixel, so that toPixels() can divide by the width even when the window is tiny.
    const float width = std::max(1.0f, std::round(kShape.width * scale));
    const float height = std::max(1.0f, std::round(kShape.height * scale));
    return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2), width,
            height};
}

}  // namespace desktop
