#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Finds the game's files among the assets, and writes to the player's directory.
namespace engine::files {

/// Creates the writable directory when it is missing, and forgets all search paths.
void setRoots(const std::string& assetsDir, const std::string& writableDir);
/// Names are looked up in the assets' root and then in each search path. A relative search path lies
/// under the assets.
void addSearchPath(const std::string& directory);
/// Ends in '/'.
const std::string& writablePath();

/// The full path of a file, or "" when there is none. An absolute name is looked for only where it says.
std::string resolve(const std::string& name);
/// Whether a file of that name came with the game: the search paths all lie under the assets, and a full path
/// counts only where it leads there too. A download, in the writable directory, may have come from anywhere.
bool isInstalled(std::string_view name);
bool exists(const std::string& name);
/// Throws DataError when the file is missing or unreadable.
std::string read(const std::string& name);

/// Where write() keeps a file's new bytes until they are whole; a kill can leave it behind.
std::string temporaryOf(const std::string& path);
/// Replaces the file in one step, so that nobody ever sees half of it. Creates missing directories.
bool write(const std::string& path, std::string_view bytes);

struct NewFile {
    std::string path;
    std::string bytes;
};
/// As write() for many files in the writable directory, but waits for the disk only once. None appears before
/// all are written, and after a failure none is left.
bool writeAll(const std::vector<NewFile>& files);

/// Whether there was a file and it is gone.
bool remove(const std::string& path);

}  // namespace engine::files
