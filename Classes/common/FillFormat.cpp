/*
 * Fills values into a pattern in one pass from left to right, without handing the pattern itself
 * to a printf-style function. Text already put out is not scanned again, so a percent sign inside
 * a value stays as it is.
 */
#include "Classes/common/FillFormat.h"

#include "engine/base/Text.h"

using namespace engine;

namespace common {
namespace {

/// If `pattern` begins with a conversion that suits the value, appends the value and returns the
/// conversion's length; otherwise 0.
std::size_t convert(std::string_view pattern, const FormatValue& value, std::string& out) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        if (!pattern.starts_with("%s")) return 0;
        out += *text;
        return 2;
    }
    if (pattern.starts_with("%d")) {
        out += std::to_string(std::get<int>(value));
        return 2;
    }
    // Takes a single width digit: "%03d" with 7 gives 007, while "%012d" is left as written.
    const bool padded = pattern.size() >= 4 && pattern.starts_with("%0") && pattern[2] >= '1' &&
                        pattern[2] <= '9' && pattern[3] == 'd';
    if (!padded) return 0;
    out += format("%0*d", pattern[2] - '0', std::get<int>(value));
    return 4;
}

}  // namespace

std::string fillFormatList(std::string_view pattern, std::initializer_list<FormatValue> values) {
    std::string out;
    const FormatValue* next = values.begin();
    while (!pattern.empty()) {
        // A value waits until a conversion suits it; once the values run out, further conversions
        // are copied as text.
        if (const std::size_t length = next == values.end() ? 0 : convert(pattern, *next, out)) {
            pattern.remove_prefix(length);
            ++next;
        } else {
            out += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return out;
}

}  // namespace common
