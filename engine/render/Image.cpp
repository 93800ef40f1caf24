#include "engine/render/Image.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>

#include "engine/base/Error.h"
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
