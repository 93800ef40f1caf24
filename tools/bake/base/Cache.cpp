#include "tools/bake/base/Cache.h"

#include <glib.h>

namespace bake {

namespace {

// Raise this when the tool makes something else of the same key.
constexpr auto kVersion = "v1";

}  // namespace

std::string digest(std::string_view source) {
    gchar* hex = g_compute_checksum_for_string(G_CHECKSUM_SHA256, source.data(), std::ssize(source));
    std::string name = hex;
    g_free(hex);
    return name;
}

Bytes Cache::get(std::string_view key, const std::function<Bytes()>& make) {
    if (folder_.empty()) return make();
    const std::string path = folder_ + "/" + kVersion + "/" + digest(key).insert(2, "/");
    // A power cut can leave an empty file behind, and no result is empty.
    if (auto kept = readFile(path); kept && !kept->empty()) return std::move(*kept);
    ++misses_;
    Bytes made = make();
    writeFile(path, made);
    return made;
}

}  // namespace bake
