#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

/// Reads a binary or XML property list, found as by files::resolve. Throws DataError when the file is
/// missing or malformed, or when its root is of the other kind.
ValueMap readValueMap(const std::string& name);
ValueVector readValueVector(const std::string& name);
/// Reads and parses the file on a worker, for the next of the two above to take rather than read it again:
/// for a file that stays as it is, which the main thread will need soon. A failure is left to that reader.
void readAhead(const std::string& name);

/// Writes an XML property list as files::write does. Null values are left out.
bool writeValueMap(const ValueMap& map, const std::string& path);

}  // namespace engine
