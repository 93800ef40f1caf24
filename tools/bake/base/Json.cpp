/*
 * Puts stricter checks around the JSON library, so that a mistake in a source surfaces as an
 * `Error` that quotes the key or value at fault.
 */
#include "tools/bake/base/Json.h"

#include <algorithm>
#include <set>

namespace bake {

Json parseJson(std::string_view text) {
    // Holds the keys seen so far in each object that is still open, innermost last. A child may
    // thus repeat a key of its parent, but no object may repeat its own.
    std::vector<std::set<std::string>> openObjects;
    return Json::parse(text, [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        if (event == Json::parse_event_t::key &&
            !openObjects.back().insert(parsed.get<std::string>()).second) {
            throw Error("duplicate key " + parsed.dump());
        }
        // Keeps the parsed value; false would make the parser drop it.
        return true;
    });
}

void checkKeys(const Json& object, const std::vector<std::string_view>& known) {
    if (!object.is_object()) throw Error("expected an object, not " + object.dump());
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        if (std::ranges::find(known, entry.key()) == known.end()) {
            throw Error("unknown key \"" + entry.key() + '"');
        }
    }
}

const Json& required(const Json& object, const std::string& key) {
    const auto found = object.find(key);
    if (found == object.end()) throw Error("missing key \"" + key + '"');
    return *found;
}

std::array<double, 2> scaleOf(const Json& object) {
    if (!object.contains("scale")) return {1, 1};
    const Json& scale = object["scale"];
    // One number scales both axes: 2 gives {2, 2}.
    if (scale.is_number()) return {scale.get<double>(), scale.get<double>()};
    return numbers<2>(object, "scale");
}

}  // namespace bake
