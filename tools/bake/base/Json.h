#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/base/Error.h"

namespace bake {

using Json = nlohmann::json;

/// Unlike `Json::parse`, refuses an object that has a key twice.
Json parseJson(std::string_view text);

/// Refuses anything but an object whose keys are all `known`: a misspelt key must not pass unnoticed.
void checkKeys(const Json& object, const std::vector<std::string_view>& known);

/// The value of a key that has to be there.
const Json& required(const Json& object, const std::string& key);

/// The `N` numbers of a key such as "at" or "box".
template <size_t N>
std::array<double, N> numbers(const Json& object, const std::string& key) {
    const Json& value = required(object, key);
    if (!value.is_array() || value.size() != N) {
        throw Error('"' + key + "\" takes " + std::to_string(N) + " numbers, not " + value.dump());
    }
    return within(key, [&] { return value.get<std::array<double, N>>(); });
}

/// The "scale" of a layer or a node, which is absent, one number or two.
std::array<double, 2> scaleOf(const Json& object);

}  // namespace bake
