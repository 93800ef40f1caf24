#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <bit>
#include <memory>

#include "engine/base/Error.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr png_uint_32 kPngFormat =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
constexpr unsigned kLongestSide = 16384;

Image blankImage(unsigned width, unsigned height, const std::string& file) {
    if (width > kLongestSide || height > kLongestSide) throw DataError(file + ": the picture is too large");
    return {static_cast<int>(width), static_cast<int>(height), std::vector<std::uint32_t>(width * height)};
}

/// Straight into the image: by way of a surface, a large sheet takes twice as long.
Image decodePng(const std::string& bytes, const std::string& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> owner(&png, png_image_free);
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        png.format = kPngFormat;
        Image image = blankImage(png.width, png.height, file);
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return image;
    }
    throw DataError(file + ": not a picture (" + png.message + ")");
}

Image decodeJpeg(const std::string& bytes, const std::string& file) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> decoded(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (decoded) {
        Image image = blankImage(decoded->w, decoded->h, file);
        if (SDL_ConvertPixels(image.width, image.height, decoded->format->format, decoded->pixels,
                              decoded->pitch, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                              image.width * 4) == 0) {
            return image;
        }
    }
    throw DataError(file + ": not a picture (" + SDL_GetError() + ")");
}

}  // namespace

Image Image::load(const std::string& file) {
    const std::string bytes = files::read(file);
    return bytes.starts_with("\x89PNG") ? decodePng(bytes, file) : decodeJpeg(bytes, file);
}

bool Image::savePng(const std::string& path) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = kPngFormat;
    png.flags = PNG_IMAGE_FLAG_FAST;  // A player is waiting for the screenshot.
    // Encoded in memory first, so that a failed write leaves no half picture behind.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    const auto bytes = std::make_unique_for_overwrite<char[]>(size);
    return !pixels.empty() &&
           png_image_write_to_memory(&png, bytes.get(), &size, 0, pixels.data(), 0, nullptr) &&
           files::write(path, {bytes.get(), size});
}

}  // namespace engine
