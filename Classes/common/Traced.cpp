/*
 * Makes readable class names from type information, demangling each type once and keeping the
 * result for later trace lines.
 */
#include "Classes/common/Traced.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Log.h"

namespace common {

const std::string& nameOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    // Elements of an unordered_map stay in place when it grows, so references returned earlier
    // remain valid.
    std::string& name = names[type];
    if (name.empty()) {
        const std::unique_ptr<char, void (*)(void*)> readable(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        name = readable ? readable.get() : type.name();
    }
    return name;
}

void traceCall(const std::type_info& type, std::string_view method) {
    // A string_view need not end in a null character, hence the explicit length.
    engine::log("%s::%.*s", nameOf(type).c_str(), static_cast<int>(method.size()), method.data());
}

}  // namespace common
