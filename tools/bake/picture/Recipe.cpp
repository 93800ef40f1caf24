/*
 * Turns a recipe into a finished PNG or JPEG. flatten resolves the recipe to one SVG text with its
 * size in pixels, and pictureFile renders and encodes that text. The text is also the cache key,
 * so recipes that come to the same SVG share one result per format.
 */
#include "tools/bake/picture/Recipe.h"

#include <cmath>

#include "tools/bake/picture/Codec.h"
#include "tools/bake/picture/Color.h"
#include "tools/bake/picture/Layer.h"

namespace bake {

namespace {

constexpr int kLongestSide = 8192;

int pixelsFor(double points, double density) {
    // The small allowance stops rounding errors from adding a pixel: 100 * 1.1 comes out slightly
    // above 110 and would otherwise round up to 111.
    const double pixels = std::ceil(points * density - 0.001);
    if (pixels < 1 || pixels > kLongestSide)
        throw Error("a side of " + svgNumber(pixels) + " pixels cannot be drawn");
    return static_cast<int>(pixels);
}

std::string backgroundOver(const std::array<double, 4>& view, const std::string& color) {
    const auto [x, y, width, height] = view;
    // Reaches a full view beyond each side, so that no soft edge of the rectangle falls inside the
    // picture.
    std::string rect = R"(<rect x="-1" y="-1" width="3" height="3")";
    appendAttribute(rect, "transform",
                    svgTransform("translate", {x, y}) + svgTransform("scale", {width, height}));
    appendAttribute(rect, "fill", color);
    return rect + "/>";
}

}  // namespace

Json layerOfRecipe(Json recipe) {
    for (const char* key : {"size", "view", "density", "page", "crop", "background"}) recipe.erase(key);
    return recipe;
}

Picture flatten(const Json& recipe, const Studio& studio) {
    const auto [width, height] = numbers<2>(recipe, "size");
    const double density = recipe.value("density", 1.0);
    Picture picture{"", pixelsFor(width, density), pixelsFor(height, density)};
    const auto view =
        recipe.contains("view") ? numbers<4>(recipe, "view") : std::array{0.0, 0.0, width, height};
    if (view[2] <= 0 || view[3] <= 0) throw Error("\"view\" is empty");

    Svg svg;
    if (recipe.contains("background")) svg.body = backgroundOver(view, colorOf(recipe, "background"));
    Variation variation;
    // Pixels per point are left out, so the density does not change the ink. A size of 100 by 100
    // on a view of 200 by 200 gives 0.5.
    variation.scale = std::sqrt(width / view[2] * height / view[3]);
    writeLayer(svg, layerOfRecipe(recipe), variation, studio);
    picture.svg = svg.document(picture.width, picture.height, view[0], view[1], view[2], view[3]);
    return picture;
}

Bytes pictureFile(const std::string& path, const Json& recipe, const Studio& studio) {
    if (path.ends_with(".jpg")) {
        Json opaque = recipe;
        // Takes effect only if the recipe has no background, since emplace keeps an existing key.
        opaque.emplace("background", "#ffffff");
        const Picture picture = flatten(opaque, studio);
        return studio.cache.get("jpeg" + picture.svg, [&] { return encodeJpeg(picture.render()); });
    }
    if (!path.ends_with(".png")) throw Error("a picture is a .png or a .jpg");
    const Picture picture = flatten(recipe, studio);
    const bool crop = recipe.value("crop", false);
    return studio.cache.get((crop ? "cropped shown png" : "shown png") + picture.svg, [&] {
        Image image = picture.render();
        // Bleeding colours the ring of transparent pixels next to the edges, and the margin of 1
        // below keeps that ring in the file.
        image.bleed();
        // What a cropped picture leaves out no longer counts in its size, as if it were not there.
        PixelRect shown = image.bounds(1);
        if (shown.width == 0) shown = {0, 0, 1, 1};
        // Only the right and bottom are cut from the size, so positions stay valid: a shown
        // rectangle of 30 by 40 at 10, 20 gives a size of 40 by 60.
        if (crop) return encodePng(image, shown, shown.x + shown.width, shown.y + shown.height);
        return encodePng(image, shown, image.width, image.height);
    });
}

}  // namespace bake
