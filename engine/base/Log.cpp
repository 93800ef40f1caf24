/*
 * Writes stamped lines to stderr, a size-limited file and a listener, with one lock around all
 * shared state. log() and logError() format their text and pass it to writeLine(), which appends
 * it to the open file or, before a file was first opened, keeps it in memory. openLog() then
 * writes the kept lines ahead of new ones.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Text.h"

namespace engine {
namespace {

struct Log {
    std::recursive_mutex mutex;  // a listener may log
    std::function<void(LogLevel, std::string_view)> listener;
    std::string path;
    std::FILE* file = nullptr;
    std::size_t size = 0;
    std::size_t maxBytes = 0;
    /// Lines written before any file was opened: the save is opened first, and may have news.
    std::vector<std::string> early;
    // Set by the first successful open and never cleared, so lines written after the log is closed
    // are not kept in memory.
    bool opened = false;

    // The size is measured anew, because a file opened for appending may already hold lines that
    // count towards the limit.
    void reopen(const char* mode) {
        if (file) std::fclose(file);
        file = path.empty() ? nullptr : std::fopen(path.c_str(), mode);
        size = file && std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : 0;
    }

    void append(const std::string& line) {
        // Tested once for each line, so a line longer than the limit still goes whole into a fresh
        // file. With a limit of 100 and a size of 90, 10 more bytes fit and 11 begin a new file.
        if (size + line.size() > maxBytes) {
            std::rename(path.c_str(), (path + ".old").c_str());
            // The rename has to come first, since mode "w" empties whatever still has this path.
            reopen("we");
            if (!file) return;
        }
        size += std::fwrite(line.data(), 1, line.size(), file);
        // Flushed after each line, so what was logged is not lost in the buffer if the process
        // crashes.
        std::fflush(file);
    }
};

constexpr std::size_t kEarlyLines = 100;

// Never destroyed, because destructors of other statics still log.
Log& theLog() {
    static Log* instance = new Log;
    return *instance;
}

std::string timeStamp() {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%F %T ", &local)};
}

void writeLine(LogLevel level, const std::string& text) {
    Log& log = theLog();
    const std::lock_guard lock(log.mutex);
    const bool isError = level == LogLevel::Error;
    if (isError) std::fprintf(stderr, "error: %s\n", text.c_str());
    std::string line = timeStamp() + (isError ? "error: " : "") + text + '\n';
    if (log.file) {
        log.append(line);
    } else if (!log.opened && log.early.size() < kEarlyLines) {
        log.early.push_back(std::move(line));
    }
    // Runs with the mutex held: other threads that log wait until the listener returns. It gets
    // the bare text, without the time stamp.
    if (log.listener) log.listener(level, text);
}

}  // namespace

void log(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const std::string text = formatList(pattern, arguments);
    va_end(arguments);
    writeLine(LogLevel::Info, text);
}

void logError(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const std::string text = formatList(pattern, arguments);
    va_end(arguments);
    writeLine(LogLevel::Error, text);
}

void openLog(const std::string& path, std::size_t maxBytes) {
    Log& log = theLog();
    const std::lock_guard lock(log.mutex);
    log.path = path;
    log.maxBytes = maxBytes;
    log.reopen("ae");
    // Locks the mutex a second time on this thread, which the recursive mutex allows.
    if (!log.file && !path.empty()) logError("%s: cannot open the log", path.c_str());
    if (!log.file) return;
    log.opened = true;
    for (const std::string& line : std::exchange(log.early, {})) log.append(line);
}

void setLogListener(std::function<void(LogLevel, std::string_view)> listener) {
    const std::lock_guard lock(theLog().mutex);
    theLog().listener = std::move(listener);
}

}  // namespace engine
