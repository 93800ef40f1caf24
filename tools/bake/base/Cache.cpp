#include "tools/bake/base/Cache.h"

#include <glib.h>

#include <filesystem>

#include "tools/bake/ToolVersion.h"

namespace bake {

namespace {

/// The version of the tool's sources: a new one may make something else of the same key.
constexpr std::string_view kToolVersion = MOSSBELL_BAKE_VERSION;

/// What earlier versions of the tool kept is never asked for again.
void removeOtherVersions(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().filename() != kToolVersion) std::filesystem::remove_all(entry.path(), ignored);
    }
}

}  // namespace

Cache::Cache(std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    removeOtherVersions(folder_);
    folder_ += "/";
    folder_ += kToolVersion;
}

std::string digest(std::string_view source) {
    gchar* hex = g_compute_checksum_for_string(G_CHECKSUM_SHA256, source.data(), std::ssize(source));
    std::string name = hex;
    g_free(hex);
    return name;
}

Bytes Cache::get(std::string_view key, const std::function<Bytes()>& make) {
    if (folder_.empty()) return make();
    const std::string path = folder_ + "/" + digest(key).insert(2, "/");
    // A power cut can leave an empty file behind, and no result is empty.
    if (auto kept = readFile(path); kept && !kept->empty()) return std::move(*kept);
    ++misses_;
    Bytes made = make();
    writeFile(path, made);
    return made;
}

}  // namespace bake
