#pragma once

#include <memory>
#include <optional>

#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"

struct SDL_Window;

namespace desktop {

constexpr const char* kTitle = "Mossbell";

/// The portrait window. Whatever its size, the game is shown whole and in its own shape.
class Window {
public:
    /// Whether a window that nobody can see will do: only for a test of what happens around it.
    enum class Display { Required, Optional };

    /// Throws when there is no display to open it on, and it is required.
    explicit Window(const engine::ContextAttributes& attributes, Display display = Display::Required);
    ~Window();

    engine::Renderer& renderer() { return *renderer_; }
    SDL_Window* handle() const { return window_.get(); }
    /// Where the game is drawn as the window is now, in pixels of what it is drawn on.
    engine::Rect gameArea() const;
    /// From the mouse's coordinates, which on a HiDPI screen are coarser than pixels, to those of the game.
    engine::Vec2 toPixels(int mouseX, int mouseY) const;
    /// Before a frame is drawn: it goes where `gameArea` says.
    void beginFrame();
    void present();

private:
    engine::Size pixelSize() const;
    /// Whether the game is drawn at its own size and then shown smaller, in one copy. SDL's software
    /// renderer scales a picture that it blends through two copies of its own, so drawing each picture
    /// smaller costs more than drawing it whole.
    bool drawsOnCanvas() const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> sdl_;
    /// The game at its own size, for a software renderer; in the window's own format, so that showing it is
    /// a plain scaling.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> canvas_;
    bool onCanvas_ = false;
    std::optional<engine::Renderer> renderer_;
};

/// The largest rectangle of the game's shape, in whole pixels, in the middle of a surface.
engine::Rect letterbox(engine::Size surface);

}  // namespace desktop
