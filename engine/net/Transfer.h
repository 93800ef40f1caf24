#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/net/Http.h"

namespace engine::http {

/// One GET on a thread of its own. Destroying it abandons the request without waiting for the server.
class Transfer {
public:
    /// `onDone` is called on the transfer's thread.
    Transfer(Request request, Timeouts timeouts, std::function<void(Response)> onDone);
    ~Transfer();

    int percent() const { return percent_; }

private:
    using Clock = std::chrono::steady_clock;

    /// Makes the transfer's handle, on its thread: the first one waits there for the library to open.
    Response start(const Request& request);
    Response perform(const Request& request);
    void configure(void* easy, const std::string& url);
    /// Drives the transfer to its end and returns what went wrong, or "".
    std::string pump(void* easy);
    static std::size_t onHeader(char* bytes, std::size_t size, std::size_t count, void* self);
    static std::size_t onBody(char* bytes, std::size_t size, std::size_t count, void* self);

    Timeouts timeouts_;
    std::size_t bodyLimit_;
    std::mutex multiLock_;  // for the destructor, which may come before the handle
    void* multi_ = nullptr;
    std::string body_;
    Clock::time_point lastHeard_;
    std::atomic<int> percent_ = 0;
    std::atomic<bool> abandoned_ = false;
    std::thread thread_;
};

}  // namespace engine::http
