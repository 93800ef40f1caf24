#pragma once

#include <string>

#include "Classes/common/Settings.h"

namespace common {

/// Where the game's two web services are. They start as the build's settings; a host that runs a service
/// of its own points them there before the game launches.
struct Endpoints {
    std::string adService = settings::kAdServiceUrl;
    std::string packages = settings::kPackageUrl;

    static Endpoints& current();
    /// Whether an address lies under example.com, which means that nobody has set it.
    static bool isPlaceholder(const std::string& url);

    /// Where to fetch a package that the package list has at `listedUrl`: the same file under `packages`
    /// when that was redirected, else the listed address itself.
    std::string packageUrl(const std::string& listedUrl) const;
};

}  // namespace common
