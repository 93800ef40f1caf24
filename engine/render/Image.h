#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// Where the pixels of a file lie in its picture, from the top left corner, and the picture's whole size. A
/// baked file leaves out the transparent margins of its picture and says so in a chunk after its header.
struct Placement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// Pixels in memory, as 0xAARRGGBB, row by row from the top.
using Pixels = std::vector<std::uint32_t>;

struct Image {
    int width = 0;
    int height = 0;
    Pixels pixels;

    /// Decodes a PNG or a JPEG; a DataError that names the file when it is missing or damaged.
    static Image load(const std::string& file);
    /// The size of the whole picture that the file's header gives, without decoding it; nothing for a damaged
    /// header, or for a JPEG that did not come with the game.
    static std::optional<Size> sizeOf(const std::string& file);
    /// Whether the file is there and, when its name ends in ".png", whole by the checksums of its chunks: far
    /// quicker than decoding it, and enough to tell one that was cut or overwritten. Other files need only be
    /// there.
    static bool isWhole(const std::string& file);
    /// As `load`, into this image, whose memory is used again.
    void read(const std::string& file);
    /// As `read`, from the bytes of the file.
    void decode(const std::string& bytes, const std::string& file);

    std::uint32_t at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }
    const std::uint32_t* row(int y) const { return pixels.data() + y * width; }
    /// A copy of the pixels within `area`, which lies inside the image, in whole pixels.
    Image part(Rect area) const;
    /// A PNG with alpha, made quickly rather than small: a large picture is deflated on the workers too, so
    /// this is not for a worker's own job.
    std::string encodePng() const;
    /// Replaces the file in one step; false when it cannot be written or there are no pixels.
    bool savePng(const std::string& path) const;
};

}  // namespace engine
