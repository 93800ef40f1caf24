/*
 * Resolves names against an ordered list of directories, and writes files by way of temporaries
 * that are renamed into place. setRoots fills the shared roots that lookups and isInstalled rely
 * on, so it comes first, and addSearchPath then extends the list. Reading throws on failure, while
 * writing logs, cleans up and returns false.
 */
#include "engine/storage/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::vector<std::string> searchPaths;  // the first is the assets' root
std::string writableRoot;

// The closing "" adds a final '/', so names can be appended directly and a prefix test matches
// whole directories: "/data/assets/" is no prefix of "/data/assets2/x".
std::string asDirectory(const fs::path& path) {
    std::error_code error;
    return (fs::absolute(path, error).lexically_normal() / "").string();
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

/// `sync` says how much must have reached the disk: the file, its whole file system, or nothing when null.
bool writeTemporary(const std::string& path, std::string_view bytes, int (*sync)(int descriptor)) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const File file(std::fopen(temporaryOf(path).c_str(), "wbe"));
    if (!file) return false;
    // fwrite returns 0 for a block of size 0, so empty content must skip it or it would count as a
    // failure.
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
    // fflush hands the stdio buffer to the system first, since the sync call sees only what has
    // arrived there.
    return std::fflush(file.get()) == 0 && (!sync || sync(fileno(file.get())) == 0);
}

// The temporary lies beside its target, hence on the same file system, where rename replaces the
// old file in one step.
bool moveIntoPlace(const std::string& path) {
    return std::rename(temporaryOf(path).c_str(), path.c_str()) == 0;
}

void logWriteFailure(const std::string& path) {
    logError("%s: cannot be written: %s", path.c_str(), std::strerror(errno));
}

}  // namespace

std::string temporaryOf(const std::string& path) { return path + ".tmp"; }

void setRoots(const std::string& assetsDir, const std::string& writableDir) {
    searchPaths = {asDirectory(assetsDir)};
    writableRoot = asDirectory(writableDir);
    std::error_code error;
    fs::create_directories(writableRoot, error);
    if (error) logError("%s: %s", writableRoot.c_str(), error.message().c_str());
}

void addSearchPath(const std::string& directory) {
    const fs::path root = searchPaths.empty() ? "" : searchPaths.front();
    // An absolute directory replaces the root in this join. A path already listed keeps its
    // earlier place in the order.
    const std::string path = asDirectory(root / directory);
    if (std::ranges::find(searchPaths, path) == searchPaths.end()) searchPaths.push_back(path);
}

const std::string& writablePath() { return writableRoot; }

std::string resolve(const std::string& name) {
    if (name.starts_with('/')) return isFile(name) ? name : "";
    for (const std::string& directory : searchPaths) {
        // The first directory that holds the file wins. Directories do not count as files, so an
        // empty name finds nothing.
        if (std::string path = directory + name; isFile(path)) return path;
    }
    return {};
}

bool isInstalled(std::string_view name) {
    if (!name.starts_with('/')) return true;
    // Normalising first keeps ".." from faking the prefix: "/a/assets/../saves/x" becomes
    // "/a/saves/x".
    const std::string path = fs::path(name).lexically_normal().string();
    return !searchPaths.empty() && path.starts_with(searchPaths.front()) && !path.starts_with(writableRoot);
}

bool exists(const std::string& name) { return !resolve(name).empty(); }

std::string read(const std::string& name) {
    const std::string path = resolve(name);
    if (path.empty()) throw DataError(name + ": no such file");
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) throw DataError(name + ": " + std::strerror(errno));

    std::string bytes;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    if (std::ferror(file.get())) throw DataError(name + ": cannot be read");
    return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
    if (writeTemporary(path, bytes, fdatasync) && moveIntoPlace(path)) return true;
    // Logged before the cleanup, because remove may overwrite errno.
    logWriteFailure(path);
    remove(temporaryOf(path));
    return false;
}

bool writeAll(const std::vector<NewFile>& files) {
    auto failed = std::ranges::find_if_not(files, [&](const NewFile& file) {
        // Only the last file syncs, when the others have already been handed to the system; syncfs
        // then covers them all, provided they share its file system.
        return writeTemporary(file.path, file.bytes, &file == &files.back() ? syncfs : nullptr);
    });
    auto placedEnd = files.begin();
    if (failed == files.end()) {
        // Renaming starts only once every temporary is written, and stops at the first failure.
        placedEnd = std::ranges::find_if_not(files, moveIntoPlace, &NewFile::path);
        failed = placedEnd;
    }
    if (failed == files.end()) return true;

    logWriteFailure(failed->path);
    // Files before placedEnd have their final names, the rest at most a temporary. If the second
    // of three renames fails, the first file goes, and so do the temporaries of the other two.
    for (auto file = files.begin(); file != files.end(); ++file)
        remove(file < placedEnd ? file->path : temporaryOf(file->path));
    return false;
}

bool remove(const std::string& path) { return unlink(path.c_str()) == 0; }

}  // namespace engine::files
