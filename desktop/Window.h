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
    /// Where the game goes in the window as it is now, in pixels.
    engine::Rect gameArea() const;
    /// From the mouse's coordinates, which on a HiDPI screen are coarser than pixels.
    engine::Vec2 toPixels(int mouseX, int mouseY) const;
    void present();

private:
    engine::Size pixelSize() const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> sdl_;
    std::optional<engine::Renderer> renderer_;
};

/// The largest rectangle of the game's shape, in whole pixels, in the middle of a surface.
engine::Rect letterbox(engine::Size surface);

}  // namespace desktop
