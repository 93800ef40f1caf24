#pragma once

#include <string_view>

#include "Classes/common/GameTypes.h"
#include "engine/base/Value.h"

namespace common {

enum class Unpacked {
    Whole,
    NotStored,  ///< A file could not be written, as on a full disk.
    Damaged,    ///< The archive, or a picture in it, cannot be read.
};

/// Takes the files that a download package lists out of its archive and puts them in the writable directory.
/// Each appears whole or not at all, and none before every picture among them has been decoded, so a package
/// that counts as present is sound even after a kill. When one cannot be had, none is kept.
Unpacked unpackPackage(const DownloadPackage& package, std::string_view archiveBytes);

/// Removes what a download that was killed or that failed left in the writable directory: the archive,
/// half-written files, and every file of a package that is not whole, which is then fetched again in full.
void removeDownloadLeftovers();
/// As removeDownloadLeftovers, and also a screenshot that a kill left half-written. Only at launch, before a
/// screenshot can be under way.
void removeLeftovers();

}  // namespace common
