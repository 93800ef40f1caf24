#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "tools/bake/base/Files.h"

namespace bake {

/// A short name for `source` that differs whenever the source does.
std::string digest(std::string_view source);

/// Results kept on disk under the digest of what they were made from. Threads and processes may share one.
class Cache {
public:
    /// With an empty `folder` nothing is kept. What an earlier version of the tool kept there is removed.
    explicit Cache(std::string folder);

    /// What `make` gave the last time that `key` was asked for. The key holds all that the result depends on.
    Bytes get(std::string_view key, const std::function<Bytes()>& make);

    /// How many results had to be made.
    int misses() const { return misses_; }

private:
    std::string folder_;
    std::atomic<int> misses_ = 0;
};

}  // namespace bake
