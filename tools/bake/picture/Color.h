#pragma once

#include <cstdint>

#include "tools/bake/base/Json.h"

namespace bake {

/// The dark red of all writing, as 0xRRGGBB.
inline constexpr uint32_t kTextColor = 0x460000;

/// Whether `text` is "#rgb" or "#rrggbb", with or without an alpha.
bool isHexColor(std::string_view text);
/// 0xRRGGBB as "#rrggbb".
std::string hexColor(uint32_t color);
/// The value of a key that holds a colour.
std::string colorOf(const Json& object, const std::string& key);

}  // namespace bake
