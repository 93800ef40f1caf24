#pragma once

#include <string>

#include "tools/bake/base/Cache.h"
#include "tools/bake/base/Json.h"
#include "tools/bake/picture/Art.h"
#include "tools/bake/picture/Image.h"
#include "tools/bake/picture/LayerKind.h"

namespace bake {

/// What recipes are drawn from.
struct Studio {
    const Art& art;
    const LayerKinds& kinds;
    Cache& cache;
};

/// A recipe with everything that it refers to written out. Equal pictures give equal pixels.
struct Picture {
    std::string svg;
    int width = 0;
    int height = 0;

    Image render() const { return renderSvg(svg, width, height); }
};

/// A recipe without the keys that describe its picture: the layer that it shows.
Json layerOfRecipe(Json recipe);

Picture flatten(const Json& recipe, const Studio& studio);

/// The PNG or JPEG file that `path` asks for.
Bytes pictureFile(const std::string& path, const Json& recipe, const Studio& studio);

}  // namespace bake
