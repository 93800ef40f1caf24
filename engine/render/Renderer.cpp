/*
 * Turns fills and textured quads into SDL calls, with a pending clear and a stack of clips kept
 * between them. What is empty or clipped away is dropped; the rest passes through `prepare`, which
 * settles the clear just before the first pixels land. While `unloaded_` is set, the same calls
 * draw nothing, and `drawQuad` only notes textures. Offscreen drawing shares the SDL renderer, so
 * it puts target and clip back afterwards.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Renderer* currentRenderer = nullptr;

/// Rounds the edges rather than the size, so that neighbours still meet.
SDL_Rect snapped(Rect area) {
    // Halves go up. An area at 0.4 that is 1.2 wide ends at 1.6, so it covers 0 to 2, and its
    // neighbour starts at 2.
    const auto snap = [](float value) { return static_cast<int>(std::floor(value + 0.5f)); };
    const int left = snap(area.x);
    const int top = snap(area.y);
    return {left, top, snap(area.x + area.width) - left, snap(area.y + area.height) - top};
}

// Written as a negation so that a NaN size counts as empty too.
bool isEmpty(Rect area) { return !(area.width > 0 && area.height > 0); }

/// Where `part` of the pixels lands when `source` covers `quad`, whose y runs the other way.
Rect partOf(Rect quad, Rect source, Rect part) {
    // With a 100 by 50 source on a 50 by 25 quad at the origin, the part at (10, 5) sized 80 by 40
    // has 5 rows below it and lands at (5, 2.5) sized 40 by 20.
    const float across = quad.width / source.width;
    const float up = quad.height / source.height;
    const float below = source.y + source.height - (part.y + part.height);
    return {quad.x + (part.x - source.x) * across, quad.y + below * up, part.width * across,
            part.height * up};
}

Uint8 toByte(float alpha) { return static_cast<Uint8>(alpha * 255 + 0.5f); }

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    currentRenderer = this;
}

Renderer::~Renderer() { currentRenderer = nullptr; }

Renderer& Renderer::current() {
    if (!currentRenderer) throw std::logic_error("there is no renderer");
    return *currentRenderer;
}

SDL_Texture* Renderer::upload(const Image& image, Rect part) {
    const SDL_Rect from = snapped(part);
    SDL_Texture* texture =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, from.w, from.h);
    if (!texture) return nullptr;
    // The pitch is the whole image's, since the part's rows lie that far apart.
    SDL_UpdateTexture(texture, nullptr, image.row(from.y) + from.x, image.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void Renderer::setScreen(SDL_Texture* screen) {
    screen_ = screen;
    SDL_SetRenderTarget(sdl_, screen);
}

void Renderer::beginFrame() { mustClear_ = true; }

void Renderer::endFrame() { prepare(); }

void Renderer::prepare(const SDL_FRect* opaque) {
    // The flag drops even when the clear is skipped, since what is about to be drawn takes its
    // place.
    if (!std::exchange(mustClear_, false) || (opaque && coversScreen(*opaque))) return;
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
}

bool Renderer::coversScreen(const SDL_FRect& area) const {
    int width = 0;
    int height = 0;
    if (SDL_GetRenderTarget(sdl_) != screen_ || SDL_GetRendererOutputSize(sdl_, &width, &height) != 0)
        return false;
    const auto covers = [&](float left, float top, float right, float bottom) {
        return left <= 0 && top <= 0 && right >= static_cast<float>(width) &&
               bottom >= static_cast<float>(height);
    };
    // The clear ignores the clip, but a drawing does not: with a clip on the left half, a
    // full-screen picture would leave the right half uncleared.
    const SDL_Rect clip = clips_.empty() ? SDL_Rect{0, 0, width, height} : snapped(clips_.back());
    return covers(area.x, area.y, area.x + area.w, area.y + area.h) &&
           covers(float(clip.x), float(clip.y), float(clip.x + clip.w), float(clip.y + clip.h));
}

void Renderer::fill(Rect area, Color color, float alpha) {
    if (!clips_.empty()) area = overlap(area, clips_.back());
    if (isEmpty(area) || unloaded_) return;
    const SDL_Rect pixels = snapped(area);
    const SDL_FRect covered{float(pixels.x), float(pixels.y), float(pixels.w), float(pixels.h)};
    prepare(toByte(alpha) == 255 ? &covered : nullptr);
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, toByte(alpha));
    SDL_RenderFillRect(sdl_, &pixels);
}

void Renderer::drawQuad(Texture& texture, Rect source, Rect quad, const Transform& toTarget, Color color,
                        float alpha) {
    // Asked before the texture is, so that what lies out of view is never loaded.
    if (isEmpty(source) || isClippedAway(toTarget.bounds(quad))) return;
    // A texture met several times is listed once, at its first place, and nothing is loaded here.
    if (unloaded_) {
        if (texture.isUnloaded() && std::ranges::find(*unloaded_, &texture) == unloaded_->end())
            unloaded_->push_back(&texture);
        return;
    }
    if (!texture.load()) return;
    const Rect content = texture.content();
    // Only `content` was uploaded, without the transparent margins, so the source is cut down to
    // it and the quad shrinks in proportion.
    const Rect shown = overlap(source, content);
    if (isEmpty(shown)) return;
    quad = partOf(quad, source, shown);
    SDL_Texture* uploaded = texture.pixels();

    // The target's y runs downwards, so an unmirrored picture has a negative determinant.
    const bool mirrored = toTarget.a * toTarget.d - toTarget.b * toTarget.c > 0;
    // How far the node's upward axis leans clockwise: c 1 and d 0 give 90. A picture mirrored top
    // to bottom, with c 0 and d 1, becomes 180 degrees plus a horizontal flip.
    const float degrees = toTarget.c == 0 && toTarget.d < 0
                              ? 0
                              : std::atan2(toTarget.c, -toTarget.d) * 180 / std::numbers::pi_v<float>;
    const bool covers = texture.isOpaque() && alpha >= 1 && degrees == 0;
    SDL_SetTextureBlendMode(uploaded, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(uploaded, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(uploaded, toByte(alpha));

    const Rect bounds = toTarget.bounds(quad);
    Rect area = bounds;
    // SDL turns the rectangle about its middle, so it needs the size before the turn: a 100 by 20
    // quad turned by 90 degrees has bounds of 20 by 100, but goes in as 100 by 20.
    if (degrees != 0) {
        area.width = quad.width * std::hypot(toTarget.a, toTarget.b);
        area.height = quad.height * std::hypot(toTarget.c, toTarget.d);
        area.x = bounds.center().x - area.width / 2;
        area.y = bounds.center().y - area.height / 2;
    }
    SDL_FRect to{area.x, area.y, area.width, area.height};
    if (software_) {  // It would truncate, and letters would dance on their line.
        const SDL_Rect whole = snapped(area);
        to = {float(whole.x), float(whole.y), float(whole.w), float(whole.h)};
    }
    prepare(covers ? &to : nullptr);
    // The uploaded texture starts at the corner of `content`: with content at x 10, a source at 12
    // is read from 2.
    const SDL_Rect from = snapped({shown.x - content.x, shown.y - content.y, shown.width, shown.height});
    SDL_RenderCopyExF(sdl_, uploaded, &from, &to, degrees, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

std::vector<Texture*> Renderer::findUnloaded(const std::function<void()>& visit) {
    std::vector<Texture*> unloaded;
    unloaded_ = &unloaded;
    try {
        visit();
    } catch (...) {
        // The list is a local of this call, so the pointer must not outlive it.
        unloaded_ = nullptr;
        throw;
    }
    unloaded_ = nullptr;
    return unloaded;
}

void Renderer::pushClip(Rect area) {
    // Each entry is already cut by those under it, so the last one alone is the limit, and popping
    // restores the former. Every push needs its pop.
    clips_.push_back(clips_.empty() ? area : overlap(area, clips_.back()));
    applyClip();
}

void Renderer::popClip() {
    clips_.pop_back();
    applyClip();
}

bool Renderer::isClippedAway(Rect area) const {
    return isEmpty(clips_.empty() ? area : overlap(area, clips_.back()));
}

void Renderer::applyClip() {
    // A finding pass keeps the stack, which `isClippedAway` needs, but leaves SDL's own clip
    // alone.
    if (unloaded_) return;
    const SDL_Rect clip = clips_.empty() ? SDL_Rect{} : snapped(clips_.back());
    SDL_RenderSetClipRect(sdl_, clips_.empty() ? nullptr : &clip);
}

Image Renderer::readPixels(Rect area) {
    // With the clear still pending, the read would give pixels from before this frame.
    prepare();
    const SDL_Rect from = snapped(area);
    Image image{from.w, from.h, Pixels(static_cast<std::size_t>(from.w * from.h))};
    const bool read =
        SDL_RenderReadPixels(sdl_, &from, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), from.w * 4) == 0;
    return read ? std::move(image) : Image{};
}

Image Renderer::drawOffscreen(int width, int height, const std::function<void()>& paint) {
    prepare();  // The screen's clearing must not wait for what is drawn off it.
    SDL_Texture* surface =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!surface) return {};
    Image image;
    if (SDL_SetRenderTarget(sdl_, surface) == 0) {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
        SDL_RenderClear(sdl_);
        paint();
        image = readPixels({0, 0, static_cast<float>(width), static_cast<float>(height)});
        SDL_SetRenderTarget(sdl_, screen_);
        applyClip();  // which a change of target drops
    }
    SDL_DestroyTexture(surface);
    return image;
}

}  // namespace engine
