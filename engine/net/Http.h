#pragma once

#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// HTTP and HTTPS downloads that run off the main thread. The functions are for the main thread only.
namespace engine::http {

struct Response {
    bool answered = false;   ///< A whole reply arrived, whatever its status.
    bool succeeded = false;  ///< Answered with a status of 200 to 299.
    int status = 0;          ///< 0 when no reply came.
    std::string body;
    std::string error;  ///< Why it failed.
    std::any digested;  ///< What the request's `digest` made of the body.
};

struct Request {
    std::string url;
    std::vector<std::string> headers = {};  ///< Whole lines, as "Name: value".
    /// A longer body is no reply: the transfer ends as soon as it is over the limit.
    std::size_t bodyLimit = std::size_t{256} << 20;
    /// Reads an answered reply on the transfer's own thread, so that a long one holds up no frame.
    std::function<std::any(const Response&)> digest = {};
};

struct Timeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(10);
    std::chrono::milliseconds read = std::chrono::seconds(20);   ///< The longest silence.
    std::chrono::milliseconds total = std::chrono::minutes(10);  ///< Ends a reply that only trickles.
};

/// Starts a GET and returns its id, which is never 0. Unless the request is cancelled, `onDone` runs
/// exactly once, in a later frame.
int get(Request request, std::function<void(const Response&)> onDone);
/// How much of the body has arrived, 0 to 100; 0 while its length is unknown and once the request is over.
int progress(int id);
/// How many requests have not had their callback yet.
int pending();
/// Abandons a request at once; its callback never runs. Harmless when it is over.
void cancel(int id);
void cancelAll();

/// Applies to the requests started from now on.
void setTimeouts(const Timeouts& timeouts);
const Timeouts& timeouts();

/// Makes any text safe as a query value or a path segment.
std::string percentEncode(std::string_view text);

}  // namespace engine::http
