#pragma once

#include <string_view>

namespace engine {

/// Whether a property list is shallow and small enough to hand to libplist, which recurses once per level
/// and copies an object for every reference to it.
bool isWithinPropertyListLimits(std::string_view bytes);

}  // namespace engine
