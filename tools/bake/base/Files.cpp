/*
 * Wraps the file system for the rest of the tool, and cuts names out of paths. A failed read gives
 * an empty optional, while a failed write throws.
 */
#include "tools/bake/base/Files.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tools/bake/base/Error.h"

namespace bake {

namespace fs = std::filesystem;

std::optional<Bytes> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    Bytes bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    // The thread id keeps two writers of one path from sharing a draft. The draft lies beside the
    // target, so that the rename stays within one file system and swaps the file in one step.
    const std::string draft = path + "." + std::to_string(gettid()) + ".tmp";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is buffered, so a full disk may show only in the check after it.
    file.close();
    if (!file) {
        fs::remove(draft);
        throw Error("cannot write " + path);
    }
    fs::rename(draft, path);
}

std::vector<std::string> listFiles(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string path = entry.path().lexically_relative(folder).string();
        if (entry.is_regular_file() && path.ends_with(suffix)) paths.push_back(std::move(path));
    }
    std::ranges::sort(paths);
    return paths;
}

std::string twoDigits(size_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

std::string stemOf(const std::string& path) { return fs::path(path).stem().string(); }

// Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0: "cat1.plist" gives "".
std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

}  // namespace bake
