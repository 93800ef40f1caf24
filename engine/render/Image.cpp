#include "engine/render/Image.h"

#include <SDL_image.h>
#include <libdeflate.h>
#include <png.h>

#include <bit>
#include <memory>
#include <span>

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

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

void appendBigEndian(std::string& bytes, std::uint32_t number) {
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(number >> shift);
}

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = png.size();
    png.append(type).append(data);
    appendBigEndian(png, libdeflate_crc32(0, png.data() + typeAt, png.size() - typeAt));
}

/// At the fastest level, which a player waiting for a screenshot wants, and which still makes a game's flat
/// colours small.
std::string deflated(std::string_view bytes) {
    using Compressor = std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)>;
    thread_local const Compressor compressor(libdeflate_alloc_compressor(1), libdeflate_free_compressor);
    if (!compressor) throw std::bad_alloc();
    std::string out(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
    out.resize(
        libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), out.data(), out.size()));
    return out;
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

std::string Image::encodePng() const {
    // Each row is its filter byte, none, and its pixels as R, G, B, A.
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(width) * 4;
    std::string rows(rowBytes * static_cast<std::size_t>(height), '\0');
    for (int y = 0; y < height; ++y) {
        char* out = rows.data() + static_cast<std::size_t>(y) * rowBytes + 1;
        for (const std::uint32_t pixel : std::span(row(y), static_cast<std::size_t>(width))) {
            for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<char>(pixel >> shift);
        }
    }

    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string_view("\x08\x06\0\0\0", 5);  // 8 bits a channel with alpha, one pass
    std::string png(kPngSignature);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", deflated(rows));
    appendChunk(png, "IEND", "");
    return png;
}

bool Image::savePng(const std::string& path) const {
    return !pixels.empty() && files::write(path, encodePng());
}

}  // namespace engine
