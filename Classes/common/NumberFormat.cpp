/*
 * Turns amounts into display text, either grouped with commas or shortened to a power of ten
 * thousand with one decimal.
 */
#include "Classes/common/Common.h"
#include "engine/base/Text.h"

using namespace engine;

namespace common {
namespace {

// Works back from the decimal point, or from the end, in threes: "1234567.8" gets commas at 4 and
// then at 1, giving "1,234,567.8". Negative numbers come back ungrouped.
std::string withCommas(std::string number) {
    if (number.starts_with('-')) return number;
    std::size_t position = std::min(number.find('.'), number.size());
    for (; position > 3; position -= 3) number.insert(position - 3, 1, ',');
    return number;
}

}  // namespace

std::string Common::numberFormat(std::int64_t value, const std::string& suffix) {
    return withCommas(std::to_string(value)) + suffix;
}

std::string Common::numberFormatDouble(long double value, const std::string& suffix) {
    return withCommas(format("%.1Lf", value)) + suffix;
}

std::string Common::numberFormatMeisu(std::int64_t value, const std::string& suffix) {
    // The powers of ten thousand, as far as 64 bits reach.
    constexpr const char* kUnits[] = {"万", "億", "兆", "京"};
    const std::string digits = std::to_string(value);
    // Negative values leave here too, so below this line power is at least 1; the longest value,
    // 19 digits, gives 4, the last unit.
    if (value <= 9999) return digits + suffix;
    const std::size_t power = (digits.size() - 1) / 4;
    const std::size_t leading = digits.size() - 4 * power;
    // Cut, not rounded: 129999 has power 1 and two leading digits, giving "12.9万".
    return digits.substr(0, leading) + '.' + digits[leading] + kUnits[power - 1] + suffix;
}

}  // namespace common
