/*
 * Converts images to PNG and JPEG in memory, and PNG back to images. Pixels go to the libraries as
 * they lie in memory, four bytes each in the order B, G, R, A. A PNG that holds only part of a
 * picture carries its place in a chunk at a fixed position, which decodePng looks for to rebuild
 * the whole.
 */
#include "tools/bake/picture/Codec.h"

#include <png.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>

// Needs <cstdio> before it.
#include <jpeglib.h>

#include "tools/bake/base/Error.h"

namespace bake {

namespace {

static_assert(std::endian::native == std::endian::little, "pixels are handed to the codecs as B, G, R, A");

constexpr int kPngLevel = 6;
/// Ancillary, private and unsafe to copy: an editor that changes the pixels drops it.
constexpr char kPlacementChunk[] = "trIM";
/// After the signature and the header.
constexpr std::size_t kPlacementAt = 8 + 25;
constexpr int kJpegQuality = 92;

void appendTo(png_structp png, png_bytep data, size_t size) {
    static_cast<Bytes*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

void putBigEndian(png_byte* into, int value) {
    // The value 300 becomes 0, 0, 1, 44: the cast keeps the lowest eight bits of each shift.
    for (int i = 0; i < 4; ++i) into[i] = png_byte(unsigned(value) >> (24 - 8 * i));
}

int bigEndian(std::string_view bytes) {
    int value = 0;
    // Without the cast to unsigned, a byte from 0x80 up could turn negative and set all the higher
    // bits.
    for (char byte : bytes.substr(0, 4)) value = value << 8 | (unsigned char)byte;
    return value;
}

Bytes encode(const Image& image, const std::array<int, 4>* placement) {
    const bool opaque = image.opaque();
    Bytes bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendTo, nullptr);
    png_set_IHDR(png, info, image.width, image.height, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Flat colours pack well as they are, and trying filters would take longer than drawing.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_compression_level(png, kPngLevel);
    png_write_info(png, info);
    // png_write_info has written just the signature and the header, so the chunk lands at
    // kPlacementAt. Any metadata set on `info` before that would come in between, and decodePng
    // would miss the chunk.
    if (placement) {
        png_byte data[16];
        for (int i = 0; i < 4; ++i) putBigEndian(data + 4 * i, (*placement)[i]);
        png_write_chunk(png, reinterpret_cast<png_const_bytep>(kPlacementChunk), data, sizeof data);
    }
    png_set_bgr(png);
    // Rows still have four bytes a pixel; the filler makes libpng drop the fourth, as an RGB file
    // has no room for it.
    if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(image.row(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace

Bytes encodePng(const Image& image) { return encode(image, nullptr); }

Bytes encodePng(const Image& image, PixelRect shown, int width, int height) {
    // A part that covers the whole picture needs no placement and becomes an ordinary PNG.
    if (shown.x == 0 && shown.y == 0 && shown.width == width && shown.height == height)
        return encode(image.cropped(shown), nullptr);
    const std::array placement{shown.x, shown.y, width, height};
    return encode(image.cropped(shown), &placement);
}

Image decodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw Error(png.message);
    // Set between the two calls: the first fills in the file's own format, the second converts to
    // whatever stands here. Opaque files thus get an alpha channel too.
    png.format = PNG_FORMAT_BGRA;
    Image image(png.width, png.height);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) throw Error(png.message);
    // A chunk is a length of four bytes, a type of four and then its data, hence the 4 here and
    // the 8 below. The pixels have been decoded by now, so the bytes surely go on past the header.
    if (bytes.substr(kPlacementAt + 4, 4) != kPlacementChunk) return image;
    const std::string_view placement = bytes.substr(kPlacementAt + 8, 16);
    const int left = bigEndian(placement), top = bigEndian(placement.substr(4));
    // The chunk holds left, top, width and height. With 10, 5, 100, 80, a file of 30 by 20 lands
    // at (10, 5) of a picture of 100 by 80.
    Image whole(bigEndian(placement.substr(8)), bigEndian(placement.substr(12)));
    if (left + image.width > whole.width || top + image.height > whole.height)
        throw Error("the placement does not hold the picture");
    whole.paste(image, left, top, 0);
    return whole;
}

Bytes encodeJpeg(const Image& image) {
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as it grows; pointer and size are final
    // only after jpeg_finish_compress, and freeing it is left to the caller.
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_BGRX;
    // Needs the input colour space set above, and resets quality and sampling, so those have to
    // follow.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    // Colour at full resolution: halved, it smears along the outlines.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height; ++y) {
        // The interface wants a pointer to mutable samples, though compressing only reads them.
        auto* row = reinterpret_cast<JSAMPROW>(const_cast<uint32_t*>(image.row(y)));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    Bytes bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&jpeg);
    std::free(buffer);
    return bytes;
}

}  // namespace bake
