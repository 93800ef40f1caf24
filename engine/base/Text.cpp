#include "engine/base/Text.h"

#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, va_list arguments) {
    char buffer[256];
    va_list firstTry;
    va_copy(firstTry, arguments);
    const int length = std::vsnprintf(buffer, sizeof buffer, pattern, firstTry);
    va_end(firstTry);
    if (length < 0) return {};
    if (length < static_cast<int>(sizeof buffer)) return std::string(buffer, length);

    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace engine
