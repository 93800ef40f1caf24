#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

/// The readers of picture files. Whatever may come from outside is read by one that checks every byte.
namespace engine::decoders {

/// Enough of a file for `placementOf`: the bake writes the header and the placement before anything else.
constexpr std::size_t kHeaderBytes = 4096;

/// Where the pixels lie in the picture, by the header alone; nothing when it is damaged or unknown. A
/// JPEG's header is read only when it came with the game.
std::optional<Placement> placementOf(std::string_view header, bool installed);
/// Whether the bytes are a whole PNG file: every chunk in place, as its checksum says, up to the last. Reads
/// no pixels, and so tells quickly a file that was cut or overwritten since it was decoded.
bool isWholePng(std::string_view bytes);
/// Into `image`, whose memory is used again; a DataError that names the file when it is no picture.
Placement decode(const std::string& bytes, const std::string& file, Image& image);

}  // namespace engine::decoders
