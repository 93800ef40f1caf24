/*
 * Draws frames and lays them out on the pages of a sprite sheet, described by a property list.
 * drawFrame renders a recipe and trims it; sheetFiles then groups frames by page and density,
 * merges those with equal digests into one tile, packs the tiles and writes an image for each
 * page. Both rendering and page images go through the cache, under keys made from what they show.
 */
#include "tools/bake/output/Sheet.h"

#include <cstring>

#include "tools/bake/output/Packing.h"
#include "tools/bake/output/Plist.h"
#include "tools/bake/picture/Codec.h"

namespace bake {

namespace {

// Filtering reads a little past a frame's edge and must find that edge again, not the next frame.
constexpr int kExtrusion = 2;

/// Pixels on a page, and the frames that show them.
struct Tile {
    const Frame* frame = nullptr;
    std::vector<std::string> names;
};

Bytes trimmedPng(const Picture& picture) {
    const Image whole = picture.render();
    // An empty picture still gets one pixel, so that there is an image to encode and a tile to
    // place.
    PixelRect shown = whole.bounds(1);
    if (shown.width == 0) shown = {0, 0, 1, 1};
    Image image = whole.cropped(shown);
    image.bleed();
    // The rectangle goes in front as raw bytes, so one cache entry holds both; drawFrame takes
    // them apart again.
    return Bytes(reinterpret_cast<const char*>(&shown), sizeof shown) + encodePng(image);
}

Bytes pagePng(const PackedPage& page, const std::vector<Tile>& tiles, Cache& cache) {
    // Holds the page size and each tile's digest and position. Names are left out, so renaming a
    // frame does not change the key.
    Json key = {"page", page.width, page.height};
    for (const auto& [index, x, y] : page.places) key.push_back({tiles[index].frame->digest, x, y});
    return cache.get(key.dump(), [&] {
        Image image(page.width, page.height);
        for (const auto& [index, x, y] : page.places)
            image.paste(decodePng(tiles[index].frame->png), x, y, kExtrusion);
        return encodePng(image);
    });
}

Json framesOn(const PackedPage& page, const std::vector<Tile>& tiles) {
    Json frames;
    for (const auto& [index, x, y] : page.places) {
        const Frame& frame = *tiles[index].frame;
        for (const std::string& name : tiles[index].names) {
            // A picture of 100 by 80 whose visible part is 30 by 20 at (10, 5), placed at (2, 2),
            // gives the rect 2, 2, 30, 20, the offset 10, 5 and the size 100, 80.
            frames[name] = {{"rect", {x, y, frame.trimmed.width, frame.trimmed.height}},
                            {"offset", {frame.trimmed.x, frame.trimmed.y}},
                            {"size", {frame.fullWidth, frame.fullHeight}}};
        }
    }
    return frames;
}

}  // namespace

Frame drawFrame(const Json& recipe, const Studio& studio) {
    const Picture picture = flatten(recipe, studio);
    // With the extrusion on both sides a frame must still fit a page: 2048 less 4 leaves 2044.
    if (std::max(picture.width, picture.height) > kPageSide - 2 * kExtrusion)
        throw Error("too large for a sheet");
    Frame frame;
    frame.digest = digest(picture.svg);
    const Bytes kept = studio.cache.get("frame" + frame.digest, [&] { return trimmedPng(picture); });
    frame.png = kept.substr(sizeof frame.trimmed);
    std::memcpy(&frame.trimmed, kept.data(), sizeof frame.trimmed);
    frame.fullWidth = picture.width;
    frame.fullHeight = picture.height;
    frame.density = recipe.value("density", 1.0);
    // Serves only as a key for grouping. Frames without a page all get "null" and so stay
    // together.
    frame.page = recipe.value("page", Json()).dump();
    return frame;
}

FileSet sheetFiles(const std::string& path, const std::map<std::string, Frame>& frames, Cache& cache) {
    if (!path.ends_with(".plist")) throw Error("a sheet is a .plist");
    std::map<std::pair<std::string, double>, std::vector<Tile>> groups;
    for (const auto& [name, frame] : frames) {
        std::vector<Tile>& tiles = groups[{frame.page, frame.density}];
        // The tiles point into `frames`, which outlives them. A frame with a known digest only
        // adds its name to the tile.
        auto tile = std::ranges::find(
            tiles, frame.digest, [](const Tile& other) -> auto& { return other.frame->digest; });
        if (tile == tiles.end()) tile = tiles.insert(tile, {&frame, {}});
        tile->names.push_back(name);
    }

    FileSet files;
    // An explicit array, because without any frames it would otherwise be null, which encodePlist
    // rejects.
    Json pages = Json::array();
    for (const auto& [group, tiles] : groups) {
        std::vector<PixelRect> sizes;
        for (const Tile& tile : tiles) sizes.push_back(tile.frame->trimmed);
        for (const PackedPage& page : pack(sizes, kExtrusion)) {
            // Numbers run on across the groups, so no two pages of a sheet share a file name.
            const std::string image = stemOf(path) + "-" + std::to_string(pages.size()) + ".png";
            files[folderOf(path) + image] = pagePng(page, tiles, cache);
            pages.push_back({{"image", image}, {"density", group.second}, {"frames", framesOn(page, tiles)}});
        }
    }
    files[path] = encodePlist({{"pages", pages}});
    return files;
}

}  // namespace bake
