/*
 * Formats printf patterns into strings and makes arbitrary bytes fit to show. format() is a thin
 * wrapper of formatList(), which variadic functions elsewhere can call with their own arguments.
 * printable() alternates between stretches of valid UTF-8, where it escapes control characters,
 * and single invalid bytes.
 */
#include "engine/base/Text.h"

#include <utf8cpp/utf8.h>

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
    // vsnprintf uses up the list it reads, so the first try gets a copy and the original is left
    // for the second.
    va_copy(firstTry, arguments);
    const int length = std::vsnprintf(buffer, sizeof buffer, pattern, firstTry);
    va_end(firstTry);
    if (length < 0) return {};
    // The length leaves out the terminator: 255 characters fit into the buffer, 256 need the
    // second try.
    if (length < static_cast<int>(sizeof buffer)) return std::string(buffer, length);

    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

namespace {

bool isControl(char32_t character) {
    return (character < 0x20 && character != '\n') || (character >= 0x7f && character < 0xa0);
}

void appendEscaped(std::string& shown, std::string_view::iterator from, std::string_view::iterator to) {
    for (; from != to; ++from) shown += format("\\x%02x", static_cast<unsigned char>(*from));
}

}  // namespace

std::string printable(std::string_view text) {
    std::string shown;
    for (auto at = text.begin(); at != text.end();) {
        // Everything before `invalid` is well-formed, which the unchecked decoder below relies on.
        for (const auto invalid = utf8::find_invalid(at, text.end()); at != invalid;) {
            const auto start = at;
            if (isControl(utf8::unchecked::next(at))) {
                appendEscaped(shown, start, at);
            } else {
                shown.append(start, at);
            }
        }
        if (at == text.end()) break;
        // Just one byte is skipped before the search resumes, so the cut-off sequence e2 82
        // followed by "A" gives \xe2\x82A and keeps the letter.
        appendEscaped(shown, at, at + 1);
        ++at;
    }
    return shown;
}

}  // namespace engine
