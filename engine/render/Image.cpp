#include "engine/render/Image.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Error.h"
#include "engine/platform/Workers.h"
#include "engine/render/Decoders.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::string headerOf(const std::string& path) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> opened(std::fopen(path.c_str(), "rbe"),
                                                                    std::fclose);
    std::string bytes(decoders::kHeaderBytes, '\0');
    bytes.resize(opened ? std::fread(bytes.data(), 1, bytes.size(), opened.get()) : 0);
    return bytes;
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

/// How much of a picture's rows is deflated by one thread, at least: below that, another costs more than it
/// saves.
constexpr std::size_t kLeastStripBytes = 256 * 1024;

/// A strip of a picture's rows, deflated on its own.
struct Strip {
    int firstRow = 0;
    int endRow = 0;
    std::string deflated;
    /// Of the strip's rows in the file.
    uLong adler = 0;
};

std::size_t rowBytesOf(const Image& image) { return 1 + static_cast<std::size_t>(image.width) * 4; }

/// How many bytes of the file's rows the strip holds.
std::size_t bytesOf(const Image& image, const Strip& strip) {
    return rowBytesOf(image) * static_cast<std::size_t>(strip.endRow - strip.firstRow);
}

/// Fills in the strip's rows of the file and deflates them at the fastest level, which a player waiting for
/// a screenshot wants, and which still makes a game's flat colours small. Unless it is the last, the strip
/// ends in a flush to a byte's edge, so that the next strip's blocks can follow.
void deflateStrip(const Image& image, Strip& strip, bool last) {
    // Each row is its filter byte, none, and its pixels as R, G, B, A: in memory, a pixel with its red and
    // its blue changing places.
    std::string rows(bytesOf(image, strip), '\0');
    char* out = rows.data();
    for (int y = strip.firstRow; y < strip.endRow; ++y) {
        ++out;
        for (const std::uint32_t pixel : std::span(image.row(y), static_cast<std::size_t>(image.width))) {
            const std::uint32_t bytes =
                std::endian::native == std::endian::little
                    ? (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16
                    : std::rotl(pixel, 8);
            std::memcpy(out, &bytes, 4);
            out += 4;
        }
    }

    z_stream stream{};
    if (deflateInit2(&stream, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> ending(&stream, deflateEnd);
    // The bound is for one call that finishes; a flush adds an empty block of five bytes.
    strip.deflated.resize(deflateBound(&stream, rows.size()) + 16);
    stream.next_in = reinterpret_cast<Bytef*>(rows.data());
    stream.avail_in = static_cast<uInt>(rows.size());
    stream.next_out = reinterpret_cast<Bytef*>(strip.deflated.data());
    stream.avail_out = static_cast<uInt>(strip.deflated.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    if (result != (last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0) throw std::bad_alloc();
    strip.deflated.resize(stream.total_out);
    strip.adler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(rows.data()),
                          static_cast<uInt>(rows.size()));
}

/// The zlib stream of the picture's rows. A large picture is deflated in strips at once, on the workers and
/// on this thread.
std::string deflatedRows(const Image& image) {
    const std::size_t bytes = rowBytesOf(image) * static_cast<std::size_t>(image.height);
    const auto count =
        static_cast<int>(std::clamp<std::size_t>(bytes / kLeastStripBytes, 1, workers::count() + 1));
    std::vector<Strip> strips(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        strips[k].firstRow = image.height * k / count;
        strips[k].endRow = image.height * (k + 1) / count;
    }

    std::vector<std::future<void>> others;
    std::exception_ptr error;
    try {
        for (int k = 1; k < count; ++k)
            others.push_back(workers::run([&, k] { deflateStrip(image, strips[k], k == count - 1); }));
        deflateStrip(image, strips[0], count == 1);
    } catch (...) {
        error = std::current_exception();
    }
    // Waited for in any case, since they fill in these strips.
    for (std::future<void>& other : others) {
        try {
            other.get();
        } catch (...) {
            if (!error) error = std::current_exception();
        }
    }
    if (error) std::rethrow_exception(error);

    std::string stream("\x78\x01", 2);  // deflated with a window of 32 KB, at the fastest level
    uLong adler = strips[0].adler;
    for (const Strip& strip : strips) {
        if (&strip != &strips[0])
            adler = adler32_combine(adler, strip.adler, static_cast<z_off_t>(bytesOf(image, strip)));
        stream += strip.deflated;
    }
    appendBigEndian(stream, static_cast<std::uint32_t>(adler));
    return stream;
}

}  // namespace

Image Image::load(const std::string& file) {
    Image image;
    image.read(file);
    return image;
}

std::optional<Size> Image::sizeOf(const std::string& file) {
    const std::optional<Placement> placement =
        decoders::placementOf(headerOf(files::resolve(file)), files::isInstalled(file));
    if (!placement) return std::nullopt;
    return Size{static_cast<float>(placement->width), static_cast<float>(placement->height)};
}

bool Image::isWhole(const std::string& file) {
    if (!file.ends_with(".png")) return files::exists(file);
    try {
        return decoders::isWholePng(files::read(file));
    } catch (const DataError&) {
        return false;
    }
}

void Image::read(const std::string& file) { decode(files::read(file), file); }

void Image::decode(const std::string& bytes, const std::string& file) {
    const Placement placement = decoders::decode(bytes, file, *this);
    if (placement.width == width && placement.height == height) return;
    Image whole{placement.width, placement.height, Pixels(std::size_t(placement.width) * placement.height)};
    for (int y = 0; y < height; ++y)
        std::copy_n(row(y), width, whole.pixels.data() + (placement.top + y) * whole.width + placement.left);
    *this = std::move(whole);
}

Image Image::part(Rect area) const {
    const auto left = static_cast<int>(area.x);
    const auto top = static_cast<int>(area.y);
    Image image{static_cast<int>(area.width), static_cast<int>(area.height), {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        std::copy_n(row(top + y) + left, image.width, image.pixels.data() + y * image.width);
    return image;
}

std::string Image::encodePng() const {
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string_view("\x08\x06\0\0\0", 5);  // 8 bits a channel with alpha, one pass
    std::string png(kPngSignature);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", deflatedRows(*this));
    appendChunk(png, "IEND", "");
    return png;
}

bool Image::savePng(const std::string& path) const {
    return !pixels.empty() && files::write(path, encodePng());
}

}  // namespace engine
