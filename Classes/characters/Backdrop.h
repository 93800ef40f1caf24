#pragma once

#include "Classes/common/Common.h"
#include "engine/render/Sprite.h"

/// Lays one more picture on the backdrop of a sub stage or a close-up. The spacer stands in for one that
/// cannot be read, such as a damaged download.
inline engine::Sprite& addToBackdrop(engine::Node& backdrop, const std::string& name, const std::string& path,
                                     engine::Vec2 anchor) {
    auto picture =
        common::Common::createSpriteLocalOrPlist(path, common::Common::kFileMarker, anchor, {0.5f, 0.5f});
    if (!picture) picture = engine::Sprite::create(common::kSpacerPicture);
    picture->setName(name);
    return backdrop.addChild(picture);
}
