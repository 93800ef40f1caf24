#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

/// Writes one line to the log. Safe on any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);
/// As log(), and also to stderr. For faults of the game or its data, not for a network that is down.
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

/// Appends the log to a file from now on, beginning with what was written before the first file was
/// opened; an empty path closes it. When the file would outgrow `maxBytes` it becomes "<path>.old" and a
/// new one is begun.
void openLog(const std::string& path, std::size_t maxBytes = 1 << 20);

/// The listener sees every line, on the thread that wrote it. An empty function removes it.
void setLogListener(std::function<void(LogLevel, std::string_view)> listener);

}  // namespace engine
