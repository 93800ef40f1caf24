/*
 * Runs one GET on its own thread through a curl multi handle. The constructor starts the thread,
 * which passes through start, perform and pump and hands the finished Response to `onDone`; curl
 * calls onHeader and onBody on that same thread, from inside multi_perform. While the thread runs,
 * its owner shares only `percent_`, `abandoned_` and, under the lock, `multi_`. The destructor
 * raises `abandoned_`, wakes the poll and joins the thread before it frees the multi handle.
 */
#include "engine/net/Transfer.h"

#include <algorithm>
#include <memory>

#include "engine/net/Curl.h"

namespace engine::http {
namespace {

// A long because easy_setopt is variadic: curl reads the argument as a long, and nothing converts
// an int on the way.
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 50;

std::string urlPart(const std::string& url, CURLUPart which) {
    const curl::Library& library = curl::library();
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(library.url(), library.url_cleanup);
    char* part = nullptr;
    library.url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    library.url_get(parsed.get(), which, &part, 0);
    std::string text = part ? part : "";
    library.free(part);
    return text;
}

bool isLoopback(const std::string& host) {
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

curl_off_t measure(CURL* easy, CURLINFO what) {
    curl_off_t value = 0;
    curl::library().easy_getinfo(easy, what, &value);
    return value;
}

}  // namespace

Transfer::Transfer(Request request, Timeouts timeouts, std::function<void(Response)> onDone)
    : timeouts_(timeouts), bodyLimit_(request.bodyLimit) {
    thread_ = std::thread(
        [this, request = std::move(request), onDone = std::move(onDone)] { onDone(start(request)); });
}

Transfer::~Transfer() {
    // Set before the lock is taken: if the thread has no handle yet, no wake-up is sent, but pump
    // sees the flag at its first check and returns.
    abandoned_ = true;
    {
        const std::lock_guard lock(multiLock_);
        if (multi_) curl::library().multi_wakeup(multi_);
    }
    thread_.join();
    if (multi_) curl::library().multi_cleanup(multi_);
}

Response Transfer::start(const Request& request) {
    try {
        const std::lock_guard lock(multiLock_);
        multi_ = curl::library().multi_init();
    } catch (const std::runtime_error& error) {
        // An exception that left the thread would end the program, so a library that cannot be
        // opened becomes an unanswered reply; `multi_` stays null and the destructor skips it.
        Response failed;
        failed.error = error.what();
        return failed;
    }
    return perform(request);
}

Response Transfer::perform(const Request& request) {
    const curl::Library& library = curl::library();
    CURL* easy = library.easy_init();
    configure(easy, request.url);
    curl_slist* headers = nullptr;
    for (const std::string& line : request.headers) headers = library.slist_append(headers, line.c_str());
    library.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    Response response;
    library.multi_add_handle(multi_, easy);
    response.error = pump(easy);
    // Stays 0 when no status came. A reply cut off halfway keeps its status but does not count as
    // answered.
    long status = 0;
    library.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    library.multi_remove_handle(multi_, easy);
    library.easy_cleanup(easy);
    library.slist_free_all(headers);

    response.status = static_cast<int>(status);
    response.answered = response.error.empty();
    response.succeeded = response.answered && status / 100 == 2;
    if (response.answered) response.body = std::move(body_);
    // A 404 is answered but not succeeded: it keeps its body, gets the error "HTTP status 404" and
    // still reaches the digest, which therefore runs last.
    if (response.answered && !response.succeeded) response.error = "HTTP status " + std::to_string(status);
    if (response.answered && request.digest) response.digested = request.digest(response);
    return response;
}

void Transfer::configure(CURL* easy, const std::string& url) {
    const auto setopt = curl::library().easy_setopt;
    const bool secure = urlPart(url, CURLUPART_SCHEME) == "https";
    setopt(easy, CURLOPT_URL, url.c_str());
    setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began with https cannot be redirected to plain http.
    setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (isLoopback(urlPart(url, CURLUPART_HOST))) setopt(easy, CURLOPT_PROXY, "");

    setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
    setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.total.count()));
    setopt(easy, CURLOPT_NOSIGNAL, 1L);
    setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name look-up that hangs

    // Ends a reply at once when its announced length is over the limit; onBody catches the others.
    setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(bodyLimit_));
    setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    setopt(easy, CURLOPT_HEADERDATA, this);
    setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    setopt(easy, CURLOPT_WRITEDATA, this);
}

std::string Transfer::pump(CURL* easy) {
    const curl::Library& library = curl::library();
    lastHeard_ = Clock::now();
    while (!abandoned_) {
        int count = 0;
        if (const CURLMcode code = library.multi_perform(multi_, &count)) return library.multi_strerror(code);
        if (count == 0) {
            const CURLMsg* message = library.multi_info_read(multi_, &count);
            const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
            return result == CURLE_OK ? "" : library.easy_strerror(result);
        }
        if (const curl_off_t length = measure(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); length > 0) {
            // With 512 of 2,048 bytes this gives 25. Curl reports an unknown length as -1, which
            // leaves the percentage as it was.
            percent_ = static_cast<int>(std::min<curl_off_t>(body_.size() * 100 / length, 100));
        }
        const bool connecting = measure(easy, CURLINFO_PRETRANSFER_TIME_T) == 0;
        // The silence limit starts once the connection is ready; until then the connect timeout
        // applies.
        if (connecting) lastHeard_ = Clock::now();
        if (Clock::now() - lastHeard_ > timeouts_.read) return "the server fell silent";
        // Returns early on traffic or a wake-up; otherwise the loop comes round after 50 ms to
        // check for silence.
        library.multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
    }
    return "cancelled";
}

std::size_t Transfer::onHeader(char*, std::size_t, std::size_t count, void* self) {
    static_cast<Transfer*>(self)->lastHeard_ = Clock::now();
    return count;
}

std::size_t Transfer::onBody(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than offered makes curl end the transfer with a write error. A body of
    // exactly the limit still passes.
    if (transfer.body_.size() + count > transfer.bodyLimit_) return 0;
    transfer.body_.append(bytes, count);
    transfer.lastHeard_ = Clock::now();
    return count;
}

}  // namespace engine::http
