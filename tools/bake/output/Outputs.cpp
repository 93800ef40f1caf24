/*
 * Gathers the files of a bake under one folder and rewrites only those whose bytes have changed.
 * Loose assets are written at once, while package entries stay in memory until writeArchive zips
 * them. removeStale goes by the paths written so far, so it has to run after every put and
 * writeArchive.
 */
#include "tools/bake/output/Outputs.h"

#include <filesystem>

#include "tools/bake/base/Error.h"
#include "tools/bake/output/Archive.h"

namespace bake {

namespace {

constexpr auto kAssets = "assets/";
constexpr auto kPackages = "packages/";

}  // namespace

void Outputs::put(const std::string& path, Bytes bytes) {
    // "a/../b" fails for not being in normal form; "../b" is normal, so it needs the check of its
    // own.
    const std::filesystem::path asPath = path;
    if (asPath.is_absolute() || path.starts_with("..") || asPath.lexically_normal().string() != path) {
        throw Error("not a plain path inside the assets");
    }
    if (!path.starts_with(kPackages)) return write(kAssets + path, bytes);
    // "packages/a.zip/b/c.png" becomes the entry "b/c.png" of the archive "packages/a.zip".
    const size_t suffix = path.find(".zip/");
    if (suffix == std::string::npos) throw Error("not inside a .zip");
    const size_t slash = path.find('/', suffix);
    const std::lock_guard lock(mutex_);
    if (!archives_[path.substr(0, slash)].emplace(path.substr(slash + 1), std::move(bytes)).second)
        throw Error("made twice");
}

void Outputs::writeArchive(const std::string& path) { write(path, encodeZip(archives_.at(path))); }

void Outputs::removeStale() const {
    for (const char* part : {kAssets, kPackages}) {
        for (const std::string& file : listFiles(folder_ + "/" + part)) {
            if (!paths_.contains(part + file)) std::filesystem::remove(folder_ + "/" + part + file);
        }
    }
}

void Outputs::write(const std::string& path, const Bytes& bytes) {
    // Files are read and written outside the lock, so threads wait for each other only at the
    // shared set and counter.
    const bool changed = readFile(folder_ + "/" + path) != bytes;
    {
        const std::lock_guard lock(mutex_);
        if (!paths_.insert(path).second) throw Error(path + " is made twice");
        written_ += changed;
    }
    if (changed) writeFile(folder_ + "/" + path, bytes);
}

}  // namespace bake
