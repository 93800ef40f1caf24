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

void resize(Image& image, unsigned width, unsigned height, const std::string& file) {
    if (width > kLongestSide || height > kLongestSide) throw DataError(file + ": the picture is too large");
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(width * height);
}

/// Straight into the image: by way of a surface, a large sheet takes twice as long.
void decodePng(const std::string& bytes, const std::string& file, Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> owner(&png, png_image_free);
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        png.format = kPngFormat;
        resize(image, png.width, png.height, file);
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return;
    }
    throw DataError(file + ": not a picture (" + png.message + ")");
}

void decodeJpeg(const std::string& bytes, const std::string& file, Image& image) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> decoded(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (decoded) {
        resize(image, decoded->w, decoded->h, file);
        if (SDL_ConvertPixels(image.width, image.height, decoded->format->format, decoded->pixels,
                              decoded->pitch, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                              image.width * 4) == 0) {
            return;
        }
    }
    throw DataError(file + ": not a picture (" + SDL_GetError() + ")");
}

}  // namespace

Image Image::load(const std::string& file) {
    Image image;
    image.read(file);
    return image;
}

std::optional<Size> Image::sizeOfPng(const std::string& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, files::resolve(file).c_str())) return std::nullopt;
    png_image_free(&png);
    return Size{static_cast<float>(png.width), static_cast<float>(png.height)};
}

void Image::read(const std::string& file) { decode(files::read(file), file); }

void Image::decode(const std::string& bytes, const std::string& file) {
    (bytes.starts_with("\x89PNG") ? decodePng : decodeJpeg)(bytes, file, *this);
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
