#pragma once

#include <optional>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// A picture that a sprite can show: a whole file, or a trimmed rectangle of a sheet's page.
struct SpriteFrame {
    std::string name;
    RefPtr<Texture> texture;
    /// In the texture's pixels, from its top left corner.
    Rect source;
    /// Where `source` lies within `size`, in points from the bottom left corner.
    Rect quad;
    Size size;
};

/// The sprite-frame cache. Looking for what is not there logs an error and gives nothing.
namespace frames {

/// Adds the frames of a sheet unless it is already there; a DataError when the sheet is missing or damaged.
void addSheet(const std::string& file);
void removeSheet(const std::string& file);
/// Starts decoding the pages of a sheet on the workers (`Texture::decodeAhead`), without adding its frames.
void decodeSheetAhead(const std::string& file);
bool contains(const std::string& name);
void clear();

std::optional<SpriteFrame> named(const std::string& name);
std::optional<SpriteFrame> ofFile(const std::string& file);
/// The file when the name starts with "res/" or "/", otherwise the frame of that name.
std::optional<SpriteFrame> ofPicture(const std::string& name);

}  // namespace frames
}  // namespace engine
