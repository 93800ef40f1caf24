#pragma once

#include <string_view>

#include "Classes/common/GameTypes.h"
#include "engine/base/Value.h"

namespace common {

/// Takes the files that a download package lists out of its archive and puts them in the writable directory.
/// Each appears whole or not at all, so a package that counts as present is sound even after a kill. When
/// one cannot be had, none is kept and the result is false.
bool unpackPackage(const DownloadPackage& package, std::string_view archiveBytes);

}  // namespace common
