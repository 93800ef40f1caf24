#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/bake/Plan.h"

namespace bake {

struct Options {
    /// Gets the folders "assets" and "packages".
    std::string outputFolder;
    std::string cacheFolder;
    /// C++ sources whose strings the main font has to cover.
    std::vector<std::string> codeFolders;
};

struct Report {
    /// Each starts with the file that is at fault.
    std::set<std::string> errors;
    int files = 0;
    /// How many of the files changed.
    int written = 0;
    /// How many pictures, pages, sounds and the like were not in the cache.
    int made = 0;
};

/// Writes what the plan lists, and the fonts. An error does not stop what does not depend on it.
Report bakePlan(Plan& plan, const Options& options);

}  // namespace bake
