/*
 * Reads sheets into a table of frames by name, and makes frames of whole files on demand. A lookup
 * hands out a copy that shares the texture, so a sprite keeps its picture after the sheet is
 * removed. The textures themselves live in the cache of `textures`, which both adding a sheet and
 * decoding it ahead go through.
 */
#include "engine/render/SpriteFrame.h"

#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/storage/PropertyList.h"

namespace engine::frames {
namespace {

std::unordered_map<std::string, SpriteFrame> framesByName;
// Tells `removeSheet` which names a sheet brought in.
std::unordered_map<std::string, std::vector<std::string>> namesBySheet;

template <std::size_t Count>
std::array<float, Count> numbers(const ValueMap& frame, const std::string& key, const std::string& file) {
    const ValueVector& list = frame.at(key).asVector();
    if (list.size() != Count) throw DataError(file + ": a frame's \"" + key + "\" has the wrong length");
    std::array<float, Count> result{};
    for (std::size_t i = 0; i < Count; ++i) {
        result[i] = list[i].asFloat();
        // The negated test turns away NaN as well as what lies outside the range.
        if (!(result[i] >= 0 && result[i] <= 65536))
            throw DataError(file + ": \"" + key + "\" is out of range");
    }
    return result;
}

/// The picture of a sheet's page, which lies beside the sheet.
RefPtr<Texture> pictureOf(const ValueMap& page, const std::string& file) {
    // For "res/ui/a.plist" the folder is "res/ui/"; without a slash, `rfind` gives npos, which
    // plus 1 is 0, and the folder is empty.
    return textures::get(file.substr(0, file.rfind('/') + 1) + page.at("image").asString());
}

void readPage(const ValueMap& page, const std::string& file, std::vector<SpriteFrame>& frames) {
    const auto texture = pictureOf(page, file);
    const float density = page.at("density").asFloat();
    if (!(density >= 1)) throw DataError(file + ": \"density\" is below 1");

    for (const auto& [name, value] : page.at("frames").asMap()) {
        const auto [x, y, width, height] = numbers<4>(value.asMap(), "rect", file);
        const auto [left, top] = numbers<2>(value.asMap(), "offset", file);
        const auto [fullWidth, fullHeight] = numbers<2>(value.asMap(), "size", file);
        // The offset counts from the top, the quad from the bottom. At density 2, a 40 by 30 rect
        // at offset (10, 6) in a size of 60 by 50 gives a quad at (5, 7) sized 20 by 15.
        const Rect quad{left / density, (fullHeight - top - height) / density, width / density,
                        height / density};
        frames.push_back(
            {name, texture, {x, y, width, height}, quad, {fullWidth / density, fullHeight / density}});
    }
}

}  // namespace

void addSheet(const std::string& file) {
    if (namesBySheet.contains(file)) return;
    const ValueMap sheet = readValueMap(file);
    std::vector<SpriteFrame> frames;
    for (const Value& page : sheet.at("pages").asVector()) readPage(page.asMap(), file, frames);

    // The tables change only after every page has been read, so a DataError leaves them as they
    // were and the sheet can be asked for again.
    auto& names = namesBySheet[file];
    for (const SpriteFrame& frame : frames) {
        names.push_back(frame.name);
        framesByName.insert_or_assign(frame.name, frame);
    }
}

void removeSheet(const std::string& file) {
    const auto sheet = namesBySheet.extract(file);
    if (!sheet) return;
    for (const std::string& name : sheet.mapped()) framesByName.erase(name);
}

void decodeSheetAhead(const std::string& file) {
    const ValueMap sheet = readValueMap(file);
    // The result waits in the cached texture, which a later `addSheet` picks up if it has not been
    // purged by then.
    for (const Value& page : sheet.at("pages").asVector()) pictureOf(page.asMap(), file)->decodeAhead();
}

bool contains(const std::string& name) { return framesByName.contains(name); }

void clear() {
    framesByName.clear();
    namesBySheet.clear();
}

std::optional<SpriteFrame> named(const std::string& name) {
    if (const auto found = framesByName.find(name); found != framesByName.end()) return found->second;
    logError("no sprite frame \"%s\" is loaded", name.c_str());
    return std::nullopt;
}

std::optional<SpriteFrame> ofFile(const std::string& file) {
    const auto texture = textures::get(file);
    if (!texture->measure()) {
        // `get` has just made a cache entry; dropping it lets a later request look at the file
        // afresh.
        textures::forget(file);
        return std::nullopt;
    }
    const Rect whole{0, 0, texture->size().width, texture->size().height};
    return SpriteFrame{file, texture, whole, whole, whole.size()};
}

std::optional<SpriteFrame> ofPicture(const std::string& name) {
    return name.starts_with("res/") || name.starts_with('/') ? ofFile(name) : named(name);
}

}  // namespace engine::frames
