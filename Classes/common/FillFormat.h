#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace common {

using FormatValue = std::variant<int, std::string_view>;

std::string fillFormatList(std::string_view pattern, std::initializer_list<FormatValue> values);

/// Fills the values into a pattern in order: a number into "%d" or "%02d", a text into "%s". "%%" gives
/// '%'. Everything else stays as it is written, so a pattern from a data file can do no harm.
template <class... Values>
std::string fillFormat(std::string_view pattern, const Values&... values) {
    return fillFormatList(pattern, {FormatValue(values)...});
}

}  // namespace common
