#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "tools/bake/base/Files.h"

namespace bake {

/// The folders "assets" and "packages" of a build. Any number of threads may put files into them.
class Outputs {
public:
    explicit Outputs(std::string folder) : folder_(std::move(folder)) {}

    /// Takes a path as a plan has it. A file that has these bytes already is left alone.
    void put(const std::string& path, Bytes bytes);

    /// What waits to go into each archive.
    const std::map<std::string, FileSet>& archives() const { return archives_; }
    void writeArchive(const std::string& path);

    /// Removes the files of earlier bakes that were not put this time.
    void removeStale() const;

    int files() const { return static_cast<int>(paths_.size()); }
    int written() const { return written_; }

private:
    void write(const std::string& path, const Bytes& bytes);

    std::string folder_;
    std::mutex mutex_;
    std::set<std::string> paths_;
    std::map<std::string, FileSet> archives_;
    int written_ = 0;
};

}  // namespace bake
