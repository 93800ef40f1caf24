#pragma once

#include "tools/bake/Plan.h"

namespace bake {

inline constexpr auto kCloseUpFolder = "res/stage/zoom/";

/// Sends each close-up picture to the assets or to the download package of its cat.
class Downloads {
public:
    /// `name` is the picture's file name under `kCloseUpFolder`.
    void addCloseUp(Plan& plan, int cat, const std::string& name, const Json& recipe);

    /// The contents of "infos/DownloadFile.plist".
    Json table() const;

private:
    std::map<int, std::vector<std::string>> files_;
};

}  // namespace bake
