#include "engine/render/Image.h"

#include <SDL_image.h>

#include <memory>

#include "engine/base/Error.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface surfaceOver(const Image& image) {
    auto* pixels = const_cast<std::uint32_t*>(image.pixels.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * 4,
                                               SDL_PIXELFORMAT_ARGB8888),
            SDL_FreeSurface};
}

}  // namespace

Image Image::load(const std::string& file) {
    const std::string bytes = files::read(file);
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    if (!decoded) throw DataError(file + ": not a picture (" + IMG_GetError() + ")");

    Image image{decoded->w, decoded->h, {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) {
        throw DataError(file + ": " + SDL_GetError());
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    const Surface surface = surfaceOver(*this);
    if (!surface || pixels.empty()) return false;
    // Encoded in memory first, so that a failed write leaves no half picture behind.
    std::string bytes(pixels.size() * 5 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool encoded = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return encoded && files::write(path, bytes);
}

}  // namespace engine
