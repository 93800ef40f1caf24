#pragma once

#include <map>
#include <string>

#include "tools/bake/picture/Recipe.h"

namespace bake {

/// A drawn frame without its transparent margins.
struct Frame {
    /// Names these pixels.
    std::string digest;
    Bytes png;
    /// Where they lie in the whole picture.
    PixelRect trimmed;
    int fullWidth = 0;
    int fullHeight = 0;
    double density = 1;
    std::string page;
};

Frame drawFrame(const Json& recipe, const Studio& studio);

/// The property list at `path` and its pages. Frames that look alike share their pixels.
FileSet sheetFiles(const std::string& path, const std::map<std::string, Frame>& frames, Cache& cache);

}  // namespace bake
