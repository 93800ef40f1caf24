#include "engine/net/Http.h"

#include <map>
#include <memory>

#include "engine/base/Text.h"
#include "engine/net/Transfer.h"
#include "engine/platform/MainThread.h"

namespace engine::http {
namespace {

struct Pending {
    std::unique_ptr<Transfer> transfer;
    std::function<void(const Response&)> onDone;
};

Timeouts currentTimeouts;
int lastId = 0;

// Made on first use, so that at exit the threads are joined while the task queue still exists.
std::map<int, Pending>& requests() {
    static std::map<int, Pending> byId;
    return byId;
}

void deliver(int id, const Response& response) {
    const auto request = requests().extract(id);
    if (request && request.mapped().onDone) request.mapped().onDone(response);
}

}  // namespace

int get(Request request, std::function<void(const Response&)> onDone) {
    const int id = ++lastId;
    const auto handOver = [id](Response response) {
        postToMainThread([id, response = std::move(response)] { deliver(id, response); });
    };
    requests()[id] = {std::make_unique<Transfer>(std::move(request), currentTimeouts, handOver),
                      std::move(onDone)};
    return id;
}

int progress(int id) {
    const auto request = requests().find(id);
    return request == requests().end() ? 0 : request->second.transfer->percent();
}

int pending() { return static_cast<int>(requests().size()); }

// A callback may own the last reference to a node whose destructor cancels in turn, so requests leave
// the table before they are destroyed.
void cancel(int id) { requests().extract(id); }

void cancelAll() {
    while (!requests().empty()) cancel(requests().begin()->first);
}

void setTimeouts(const Timeouts& timeouts) { currentTimeouts = timeouts; }
const Timeouts& timeouts() { return currentTimeouts; }

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        encoded += plain ? std::string(1, c) : format("%%%02X", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace engine::http
