#pragma once

#include "engine/ui/Label.h"

namespace common {

constexpr const char* kMainFont = "res/fonts/main.fnt";
/// The dark red of all writing.
constexpr engine::Color kInk{70, 0, 0};
/// The tint of what is switched off or used up.
constexpr engine::Color kGreyedOut{166, 166, 166};

/// Hides a text of the layout, and puts beside it a label with its place, anchor, scale and colour.
engine::Label& labelFromPlaceholder(engine::Label& placeholder, std::string text,
                                    engine::HAlign align = engine::HAlign::Left);
/// The same, with centred lines that hang down from the placeholder's position.
engine::Label& hangingLabelFromPlaceholder(engine::Label& placeholder, std::string text);

}  // namespace common
