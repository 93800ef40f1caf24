#pragma once

#include <httplib.h>

#include <future>
#include <thread>

namespace support {

/// A real HTTP server on a free loopback port. One handler answers every GET, on the server's threads.
class LoopbackServer {
public:
    explicit LoopbackServer(httplib::Server::Handler handler) {
        server_.Get(".*", std::move(handler));
        url_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        closing_.set_value();
        server_.stop();
        thread_.join();
    }

    /// Scheme, host and port.
    const std::string& url() const { return url_; }
    /// For a handler that is not to answer: blocks until the server is destroyed.
    void hang() const { closed_.wait(); }

    /// An address at which nobody listens.
    static constexpr char kNobody[] = "http://127.0.0.1:1";

private:
    httplib::Server server_;
    std::string url_;
    std::promise<void> closing_;
    std::shared_future<void> closed_ = closing_.get_future();
    std::thread thread_;
};

}  // namespace support
