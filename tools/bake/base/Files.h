#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The contents of a file, text or not.
using Bytes = std::string;

/// Files by their paths.
using FileSet = std::map<std::string, Bytes>;

std::optional<Bytes> readFile(const std::string& path);

/// Makes the folders on the way. Another process sees the old file or the new one, never a part.
void writeFile(const std::string& path, std::string_view bytes);

/// The files at any depth under `folder` whose names end in `suffix`, sorted and relative to it.
std::vector<std::string> listFiles(const std::string& folder, std::string_view suffix = "");

/// A number as file names have it: 7 gives "07".
std::string twoDigits(size_t number);

/// "res/cats/cat1.plist" gives "cat1".
std::string stemOf(const std::string& path);

/// "res/cats/cat1.plist" gives "res/cats/".
std::string folderOf(const std::string& path);

}  // namespace bake
