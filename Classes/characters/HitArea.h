#pragma once

#include "Classes/common/GameTypes.h"
#include "engine/ui/Button.h"

inline constexpr char kHitAreaName[] = "button";

/// Puts an invisible button over the middle of a picture: the spacer, scaled.
inline engine::Button& addHitArea(engine::Node& picture, float scaleX, float scaleY) {
    engine::Button& button = picture.addChild(engine::Button::create(common::kSpacerPicture));
    button.setName(kHitAreaName);
    button.setScale(scaleX, scaleY);
    button.setPosition(picture.contentSize().center());
    return button;
}
