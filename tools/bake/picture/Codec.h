#pragma once

#include <string_view>

#include "tools/bake/base/Files.h"
#include "tools/bake/picture/Image.h"

namespace bake {

/// Without an alpha channel when the image needs none.
Bytes encodePng(const Image& image);

Image decodePng(std::string_view bytes);

/// Ignores the alpha channel.
Bytes encodeJpeg(const Image& image);

}  // namespace bake
