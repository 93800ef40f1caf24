#include "engine/render/Texture.h"

#include <SDL.h>
#include <malloc.h>

#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::size_t kLargestPage = 2048 * 2048;

std::unordered_map<std::string, RefPtr<Texture>> cache;
std::uint64_t frame = 0;
std::size_t allLoadedBytes = 0;
std::uint64_t frameOfLastRead = 0;

bool shows(std::uint32_t pixel) { return pixel >> 24 != 0; }

/// Keeps one transparent pixel all round, which the filtering of a scaled edge blends into.
Rect contentOf(const Image& image) {
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = image.row(y);
        const int first = static_cast<int>(std::find_if(row, row + image.width, shows) - row);
        if (first == image.width) continue;
        int end = image.width;
        while (end > right && !shows(row[end - 1])) --end;
        left = std::min(left, first);
        right = end;
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (bottom == 0) return {};
    return overlap({float(left - 1), float(top - 1), float(right - left + 2), float(bottom - top + 2)},
                   {0, 0, float(image.width), float(image.height)});
}

bool isHeld(const Texture& texture) { return texture.referenceCount() > 1; }

/// Of the textures that qualify, unloads all but the last used `keptBytes` and what is on the screen.
void unloadOldest(std::size_t keptBytes, bool (*qualifies)(const Texture&)) {
    std::vector<Texture*> newestFirst;
    for (const auto& [file, texture] : cache) {
        if (texture->pixels() && qualifies(*texture)) newestFirst.push_back(texture.get());
    }
    std::ranges::sort(newestFirst, std::greater(), &Texture::lastUse);
    std::size_t bytes = 0;
    for (Texture* texture : newestFirst) {
        bytes += texture->loadedBytes();
        if (bytes > keptBytes && !(isHeld(*texture) && texture->lastUse() == frame)) texture->unload();
    }
}

}  // namespace

bool Texture::load() {
    lastUse_ = frame;
    if (state_ != State::Unloaded) return state_ == State::Loaded;
    try {
        read();
        state_ = State::Loaded;
    } catch (const DataError& error) {
        // An installed picture that is there and cannot be read means a broken installation, which the host
        // reports as it does a damaged layout. A missing one, or a download, only leaves a hole.
        if (!file_.starts_with('/') && files::exists(file_)) throw;
        logError("%s", error.what());
        state_ = State::Broken;
    }
    return state_ == State::Loaded;
}

bool Texture::measure() {
    // Only the installed pictures are taken at their word; a downloaded one may be cut off after its header.
    const bool installed = !file_.starts_with('/');
    if (installed && size_ == Size{}) size_ = Image::sizeOfPng(file_).value_or(Size{});
    return (installed && size_ != Size{}) || load();
}

void Texture::read() {
    // One buffer serves all, since fresh memory can cost more than the decoding that fills it.
    static Image decoded;
    decoded.pixels.reserve(kLargestPage);
    const std::unique_ptr<Image> written = std::move(written_);
    if (!written) decoded.read(file_);
    const Image& image = written ? *written : decoded;
    size_ = {static_cast<float>(image.width), static_cast<float>(image.height)};
    content_ = contentOf(image);
    if (content_.width == 0) return;
    opaque_ = std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
    pixels_ = Renderer::current().upload(image, content_);
    if (!pixels_) throw DataError(file_ + ": " + SDL_GetError());
    allLoadedBytes += loadedBytes();
    frameOfLastRead = frame;
}

void Texture::unload() {
    if (!pixels_) return;
    allLoadedBytes -= loadedBytes();
    SDL_DestroyTexture(std::exchange(pixels_, nullptr));
    state_ = State::Unloaded;
}

std::size_t Texture::loadedBytes() const {
    return pixels_ ? static_cast<std::size_t>(content_.width * content_.height) * 4 : 0;
}

namespace textures {

RefPtr<Texture> get(const std::string& file) {
    auto& texture = cache[file];
    if (!texture) texture = RefPtr<Texture>(new Texture(file));
    return texture;
}

void forget(const std::string& file) { cache.erase(file); }

void adopt(const std::string& file, Image picture) {
    cache[file] = RefPtr<Texture>(new Texture(file, std::move(picture)));
}

void purgeUnused() {
    unloadOldest(kSpared, [](const Texture& texture) { return !isHeld(texture); });
    std::erase_if(cache, [](const auto& entry) { return !isHeld(*entry.second) && !entry.second->pixels(); });
}

void endFrame() {
    if (allLoadedBytes > kBudget) unloadOldest(kBudget, [](const Texture&) { return true; });
    // Unloading leaves holes of every size in the heap, which are of use only to more pictures.
    if (frame == frameOfLastRead + kQuietFrames) malloc_trim(0);
    ++frame;
}

void clear() { cache.clear(); }

}  // namespace textures
}  // namespace engine
