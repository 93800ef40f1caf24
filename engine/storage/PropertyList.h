#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

/// Reads a binary or XML property list, found as by files::resolve. Throws DataError when the file is
/// missing or malformed, or when its root is of the other kind.
ValueMap readValueMap(const std::string& name);
ValueVector readValueVector(const std::string& name);

/// Writes an XML property list as files::write does. Null values are left out.
bool writeValueMap(const ValueMap& map, const std::string& path);

}  // namespace engine
