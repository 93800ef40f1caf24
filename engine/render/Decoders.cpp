/*
 * Reads picture files in two ways: quickly, for their placement or their wholeness, and fully,
 * into an Image's pixels. The PNG signature chooses the path: libpng reads those files, and
 * SDL_image decodes the rest. A PNG is gone through twice by decode, first for its header and
 * placement and then for its pixels, and the two must agree on the size. The quick checks answer
 * with nothing or false on bad data, while decode throws a DataError.
 */
#include "engine/render/Decoders.h"

#include <SDL_image.h>
#include <libdeflate.h>
#include <png.h>
#include <stb_image.h>

#include <bit>
#include <csetjmp>
#include <cstring>
#include <memory>

#include "engine/base/Error.h"

namespace engine::decoders {
namespace {

// The byte order that makes each 32-bit pixel read as 0xAARRGGBB: on a little-endian machine the
// blue byte comes first in memory.
constexpr png_uint_32 kPngFormat =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
constexpr unsigned kLongestSide = 16384;
/// Ancillary, private and unsafe to copy: an editor that changes the pixels drops it.
constexpr char kPlacementChunk[] = "trIM";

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
    // The position never passes the end, so the subtraction cannot wrap. png_error does not
    // return, so nothing is copied past the end.
    if (count > source.bytes.size() - source.read) png_error(png, "cut off");
    std::memcpy(into, source.bytes.data() + source.read, count);
    source.read += count;
}

std::uint32_t bigEndian(const png_byte* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
           bytes[3];
}

// libpng takes 0 as a chunk not known here, a negative number as an error that ends the reading,
// and a positive one as handled. The 16 bytes are left, top, width and height, four bytes each: 00
// 00 01 02 is 258.
int readPlacement(png_structp png, png_unknown_chunkp chunk) {
    if (std::memcmp(chunk->name, kPlacementChunk, 4) != 0) return 0;
    if (chunk->size != 16) return -1;
    auto& placement = *static_cast<Placement*>(png_get_user_chunk_ptr(png));
    int* fields[] = {&placement.left, &placement.top, &placement.width, &placement.height};
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t value = bigEndian(chunk->data + 4 * i);
        // Refusing a zero width or height lets readPngHeader take a width of 0 to mean that there
        // was no such chunk.
        if (value > kLongestSide || (i >= 2 && value == 0)) return -1;
        *fields[i] = static_cast<int>(value);
    }
    return 1;
}

// libpng's error handler must not return; this one lands at the setjmp in readPngHeader, where
// everything is freed.
[[noreturn]] void stopReading(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

/// Reads the chunks up to the pixels. Every chunk's checksum is checked, the placement's too, and a placement
/// must hold the pixels.
bool readPngHeader(std::string_view bytes, Header& header) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopReading, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    Source source{bytes};
    Placement placement;
    // An error in any libpng call below comes back here with a nonzero value. The jump runs no
    // destructors, so objects that need one must not be created between here and the last of those
    // calls; png and info keep their values because they are not assigned in between.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, readFromSource);
    // By default libpng only warns of a bad checksum in an ancillary chunk and drops the chunk, so
    // a damaged placement would pass for none at all.
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_set_read_user_chunk_fn(png, &placement, readPlacement);
    png_read_info(png, info);
    header.width = png_get_image_width(png, info);
    header.height = png_get_image_height(png, info);
    png_destroy_read_struct(&png, &info, nullptr);

    if (placement.width == 0) placement = {0, 0, int(header.width), int(header.height)};  // none was given
    header.placement = placement;
    // Image::decode copies the rows into a picture of the placement's size and relies on this.
    // With left 10 and width 100, pixels 90 wide fit, and 91 are refused.
    return header.width <= kLongestSide && header.height <= kLongestSide &&
           placement.left + header.width <= unsigned(placement.width) &&
           placement.top + header.height <= unsigned(placement.height);
}

bool isPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }

// The limit comes before the multiplication, which then reaches 16384 * 16384 = 2^28 at most and
// fits in an unsigned. A negative size would turn into a huge one and be refused too.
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
    // Frees libpng's state on every way out, also when resize throws between the two steps of the
    // read.
    const std::unique_ptr<png_image, decltype(&png_image_free)> owner(&png, png_image_free);
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        png.format = kPngFormat;
        resize(image, png.width, png.height, file);
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return;
    }
    throw DataError(file + ": not a picture (" + png.message + ")");
}

void decodeJpeg(const std::string& bytes, const std::string& file, Image& image) {
    // The 1 makes SDL_image close the stream, whether it succeeds or not. The stream only refers
    // to the bytes, which outlive it here.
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

// The bytes may be just the start of a file. For a PNG they must reach its first pixel chunk, or
// the read counts as cut off and gives nothing.
std::optional<Placement> placementOf(std::string_view header, bool installed) {
    if (Header png; isPng(header))
        return readPngHeader(header, png) ? std::optional(png.placement) : std::nullopt;
    int width = 0, height = 0, channels = 0;
    // Only the size, from the markers before the pixels; the pixels are SDL_image's.
    if (installed && stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(header.data()),
                                           static_cast<int>(header.size()), &width, &height, &channels))
        return Placement{0, 0, width, height};
    return std::nullopt;
}

bool isWholePng(std::string_view bytes) {
    if (!bytes.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8))) return false;
    const auto* data = reinterpret_cast<const png_byte*>(bytes.data());
    constexpr std::size_t kFrame = 12;  // length, type and checksum
    for (std::size_t at = 8; bytes.size() - at >= kFrame;) {
        const std::uint32_t length = bigEndian(data + at);
        // Compared by subtraction, so that a huge length cannot overflow a sum. Past this line the
        // whole chunk lies within the bytes.
        if (length > bytes.size() - at - kFrame) return false;
        const std::string_view type = bytes.substr(at + 4, 4);
        if (at == 8 && type != "IHDR") return false;
        // The checksum covers the type and the data but not the length. For an IHDR of 13 bytes at
        // 8, it runs over 17 bytes from 12, is stored at 29, and the next chunk starts at 33.
        if (libdeflate_crc32(0, data + at + 4, length + 4) != bigEndian(data + at + 8 + length)) return false;
        at += kFrame + length;
        // Bytes after the last chunk make the file not whole, as does running out of chunks before
        // it.
        if (type == "IEND") return at == bytes.size();
    }
    return false;
}

Placement decode(const std::string& bytes, const std::string& file, Image& image) {
    if (!isPng(bytes)) {
        decodeJpeg(bytes, file, image);
        return {0, 0, image.width, image.height};
    }
    Header header;
    if (!readPngHeader(bytes, header)) throw DataError(file + ": not a picture (a damaged header)");
    decodePng(bytes, file, image);
    // The placement was checked against the header's size, so it holds for the pixels only if
    // theirs is the same.
    if (image.width != int(header.width) || image.height != int(header.height))
        throw DataError(file + ": not a picture (its header and its pixels differ)");
    return header.placement;
}

}  // namespace engine::decoders
