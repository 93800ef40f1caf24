#include "engine/render/Image.h"

#include <SDL_image.h>
#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>

#include "engine/base/Error.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr png_uint_32 kPngFormat =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
constexpr unsigned kLongestSide = 16384;
/// Ancillary, private and unsafe to copy: an editor that changes the pixels drops it.
constexpr char kPlacementChunk[] = "trIM";
/// Enough for the signature, the header and the placement, which the bake writes before anything else.
constexpr std::size_t kHeaderBytes = 4096;

struct Header {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    Placement placement;
};

struct Source {
    std::string_view bytes;
    std::size_t read = 0;
};

void readFromSource(png_structp png, png_bytep into, std::size_t count) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    if (count > source.bytes.size() - source.read) png_error(png, "cut off");
    std::memcpy(into, source.bytes.data() + source.read, count);
    source.read += count;
}

std::uint32_t bigEndian(const png_byte* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
           bytes[3];
}

int readPlacement(png_structp png, png_unknown_chunkp chunk) {
    if (std::memcmp(chunk->name, kPlacementChunk, 4) != 0) return 0;
    if (chunk->size != 16) return -1;
    auto& placement = *static_cast<Placement*>(png_get_user_chunk_ptr(png));
    int* fields[] = {&placement.left, &placement.top, &placement.width, &placement.height};
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t value = bigEndian(chunk->data + 4 * i);
        if (value > kLongestSide || (i >= 2 && value == 0)) return -1;
        *fields[i] = static_cast<int>(value);
    }
    return 1;
}

[[noreturn]] void stopReading(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

/// Reads the chunks up to the pixels. Every chunk's checksum is checked, the placement's too, and a placement
/// must hold the pixels.
bool readHeader(std::string_view bytes, Header& header) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopReading, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    Source source{bytes};
    Placement placement;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, readFromSource);
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_set_read_user_chunk_fn(png, &placement, readPlacement);
    png_read_info(png, info);
    header.width = png_get_image_width(png, info);
    header.height = png_get_image_height(png, info);
    png_destroy_read_struct(&png, &info, nullptr);

    if (placement.width == 0) placement = {0, 0, int(header.width), int(header.height)};  // none was given
    header.placement = placement;
    return header.width <= kLongestSide && header.height <= kLongestSide &&
           placement.left + header.width <= unsigned(placement.width) &&
           placement.top + header.height <= unsigned(placement.height);
}

std::string headerOf(const std::string& file) {
    const std::string path = files::resolve(file);
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> opened(std::fopen(path.c_str(), "rbe"),
                                                                    std::fclose);
    std::string bytes(kHeaderBytes, '\0');
    bytes.resize(opened ? std::fread(bytes.data(), 1, bytes.size(), opened.get()) : 0);
    return bytes;
}

void resize(Image& image, unsigned width, unsigned height, const std::string& file) {
    if (width > kLongestSide || height > kLongestSide) throw DataError(file + ": the picture is too large");
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(width * height);
}

/// Straight into the image: by way of a surface, a large sheet takes twice as long.
Placement decodePng(const std::string& bytes, const std::string& file, Image& image) {
    Header header;
    if (!readHeader(bytes, header)) throw DataError(file + ": not a picture (a damaged header)");
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> owner(&png, png_image_free);
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        png.format = kPngFormat;
        resize(image, png.width, png.height, file);
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return header.placement;
    }
    throw DataError(file + ": not a picture (" + png.message + ")");
}

Placement decodeJpeg(const std::string& bytes, const std::string& file, Image& image) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> decoded(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (decoded) {
        resize(image, decoded->w, decoded->h, file);
        if (SDL_ConvertPixels(image.width, image.height, decoded->format->format, decoded->pixels,
                              decoded->pitch, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                              image.width * 4) == 0) {
            return {0, 0, image.width, image.height};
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

Placement decodeShown(const std::string& bytes, const std::string& file, Image& image) {
    return (bytes.starts_with("\x89PNG") ? decodePng : decodeJpeg)(bytes, file, image);
}

}  // namespace

Image Image::load(const std::string& file) {
    Image image;
    image.read(file);
    return image;
}

std::optional<Size> Image::sizeOfPng(const std::string& file) {
    Header header;
    if (!readHeader(headerOf(file), header)) return std::nullopt;
    return Size{static_cast<float>(header.placement.width), static_cast<float>(header.placement.height)};
}

void Image::read(const std::string& file) { decode(files::read(file), file); }

void Image::decode(const std::string& bytes, const std::string& file) {
    const Placement placement = decodeShown(bytes, file, *this);
    if (placement.width == width && placement.height == height) return;
    Image whole{placement.width, placement.height,
                std::vector<std::uint32_t>(std::size_t(placement.width) * placement.height)};
    for (int y = 0; y < height; ++y)
        std::copy_n(row(y), width, whole.pixels.data() + (placement.top + y) * whole.width + placement.left);
    *this = std::move(whole);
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

Placement Image::readShown(const std::string& file) { return decodeShown(files::read(file), file, *this); }

bool Image::savePng(const std::string& path) const {
    return !pixels.empty() && files::write(path, encodePng());
}

}  // namespace engine
