#pragma once

#include "tools/bake/base/Files.h"
#include "tools/bake/base/Json.h"

namespace bake {

/// A binary property list. It cannot hold `null`.
Bytes encodePlist(const Json& json);

}  // namespace bake
