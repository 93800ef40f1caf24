#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace engine {

/// printf into a string of any length. The pattern must come from code, never from a data file.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments);

/// The text as it may be shown to a person: each byte that is not part of a printable UTF-8 character, line
/// breaks aside, becomes \xNN. For names that come from files, which may hold anything.
std::string printable(std::string_view text);

}  // namespace engine
