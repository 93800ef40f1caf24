#include "engine/render/Texture.h"

#include <SDL.h>

#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace engine {

Texture::~Texture() {
    if (uploaded_) SDL_DestroyTexture(uploaded_);
}

bool Texture::load() {
    if (loaded_) return *loaded_;
    try {
        image_ = Image::load(file_);
    } catch (const DataError& error) {
        logError("%s", error.what());
        return loaded_.emplace(false);
    }
    size_ = {static_cast<float>(image_.width), static_cast<float>(image_.height)};

    std::uint32_t inAll = ~0u;
    std::uint32_t inAny = 0;
    for (const std::uint32_t pixel : image_.pixels) {
        inAll &= pixel;
        inAny |= pixel;
    }
    opaque_ = inAll >> 24 == 0xff;
    if (inAny >> 24 == 0) image_ = {};  // Hit areas are blank pictures: drawing them would be all cost.
    return loaded_.emplace(true);
}

SDL_Texture* Texture::upload(SDL_Renderer* renderer) {
    if (uploaded_ || !load() || image_.pixels.empty()) return uploaded_;
    const Image image = std::exchange(image_, {});
    uploaded_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                  image.height);
    if (!uploaded_) {
        logError("%s: %s", file_.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(uploaded_, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureScaleMode(uploaded_, SDL_ScaleModeLinear);
    return uploaded_;
}

namespace textures {
namespace {

std::unordered_map<std::string, RefPtr<Texture>> cache;

}  // namespace

RefPtr<Texture> get(const std::string& file) {
    auto& texture = cache[file];
    if (!texture) texture = RefPtr<Texture>(new Texture(file));
    return texture;
}

void forget(const std::string& file) { cache.erase(file); }

void purgeUnused() {
    std::erase_if(cache, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace textures
}  // namespace engine
