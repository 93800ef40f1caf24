#pragma once

#include <functional>
#include <vector>

#include "engine/base/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

struct SDL_FRect;
struct SDL_Renderer;

namespace engine {

/// Draws on the host's SDL renderer, in pixels from the top left corner. There is one at a time, and every
/// texture must be gone before it is.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* sdl);
    Renderer(const Renderer&) = delete;
    ~Renderer();
    static Renderer& current();

    /// A copy of that part of the image to draw from; null when there can be none.
    SDL_Texture* upload(const Image& image, Rect part);

    /// Where frames are drawn from now on: the window (null), or a picture that the host then shows in it.
    void setScreen(SDL_Texture* screen);

    /// Starts a frame on the screen, which is black wherever nothing is drawn on it. The clearing waits for
    /// the first thing drawn, and is left out when that covers the whole screen and lets nothing through.
    void beginFrame();
    /// Clears the screen if nothing has yet.
    void endFrame();
    void fill(Rect area, Color color, float alpha);
    /// Draws the `source` pixels of a texture over `quad`, a rectangle of a node's space.
    void drawQuad(Texture& texture, Rect source, Rect quad, const Transform& toTarget, Color color,
                  float alpha);

    /// Runs `visit` without drawing anything, and gives the pictures that it would draw and that are not
    /// loaded yet, in the order it meets them.
    std::vector<Texture*> findUnloaded(const std::function<void()>& visit);
    /// Whether `findUnloaded` is under way.
    bool isFinding() const { return unloaded_ != nullptr; }

    /// Limits drawing to the part of `area` that the clips already pushed allow.
    void pushClip(Rect area);
    void popClip();

    /// What has been drawn in `area`; empty when it cannot be read.
    Image readPixels(Rect area);
    /// What `paint` draws on a transparent surface of that size; empty when there can be no such surface.
    Image drawOffscreen(int width, int height, const std::function<void()>& paint);

private:
    bool isClippedAway(Rect area) const;
    /// Before anything is drawn: clears the screen if the frame has yet to, unless `opaque` covers it.
    void prepare(const SDL_FRect* opaque = nullptr);
    bool coversScreen(const SDL_FRect& area) const;
    void applyClip();

    SDL_Renderer* sdl_;
    SDL_Texture* screen_ = nullptr;
    bool software_ = false;
    bool mustClear_ = false;
    std::vector<Rect> clips_;
    /// Set while `findUnloaded` runs.
    std::vector<Texture*>* unloaded_ = nullptr;
};

}  // namespace engine
