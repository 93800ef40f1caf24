#pragma once

#include <string_view>

#include "tools/bake/base/Files.h"
#include "tools/bake/picture/Image.h"

namespace bake {

/// Without an alpha channel when the image needs none.
Bytes encodePng(const Image& image);
/// Only the `shown` part of the image, noting in a chunk after the header where it lies in a picture of
/// `width` by `height`, so that the game need neither read nor keep the rest.
Bytes encodePng(const Image& image, PixelRect shown, int width, int height);

/// The whole picture, also of a file that holds a part of it.
Image decodePng(std::string_view bytes);

/// Ignores the alpha channel.
Bytes encodeJpeg(const Image& image);

}  // namespace bake
