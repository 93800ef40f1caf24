#pragma once

#include "tools/bake/base/Files.h"

namespace bake {

/// A zip file that stores the files as they are, with nothing in it of when or where it was made.
Bytes encodeZip(const FileSet& files);

}  // namespace bake
