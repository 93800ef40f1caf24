/*
 * Swaps a layout's text for a label in the main font, added to the same parent; the original is
 * hidden, not removed.
 */
#include "Classes/common/Labels.h"

using namespace engine;

namespace common {

Label& labelFromPlaceholder(Label& placeholder, std::string text, HAlign align) {
    auto& label = placeholder.parent()->addChild(Label::create(kMainFont, std::move(text)));
    label.setPosition(placeholder.position());
    label.setAnchor(placeholder.anchor());
    label.setScale(placeholder.scaleX(), placeholder.scaleY());
    label.setColor(placeholder.color());
    label.setAlignment(align, VAlign::Top);
    placeholder.setVisible(false);
    return label;
}

Label& hangingLabelFromPlaceholder(Label& placeholder, std::string text) {
    auto& label = labelFromPlaceholder(placeholder, std::move(text), HAlign::Center);
    // Overrides the copied anchor, so that the label's top centre sits on the position.
    label.setAnchor({0.5f, 1});
    return label;
}

}  // namespace common
