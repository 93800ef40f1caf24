/*
 * Drives the HTTP client against a server on the loopback address, whose `answer` picks a
 * behaviour by path: an echo, a redirect, silence, a body that breaks off, or a 404. `fetch` turns
 * the asynchronous call into a plain one by running main-thread tasks until nothing is pending.
 * The cancelling test calls `http::get` itself, because its callbacks must not come, and the
 * certificate test brings an HTTPS server of its own.
 */
#include "engine/net/Http.h"

#include <openssl/pem.h>

#include "engine/platform/MainThread.h"
#include "engine/storage/Files.h"
#include "tests/engine/Sandbox.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using namespace std::chrono_literals;

class Http : public Sandbox {
protected:
    // This body runs before the `server` member is destroyed, so requests still under way are
    // dropped while their server exists. The timeouts are put back because they would otherwise
    // carry over into the next test.
    ~Http() override {
        http::cancelAll();
        http::setTimeouts({});
    }

    // Waits until no request at all is pending, so it must not be used while another one is meant
    // to stay open. The callback writes to a local vector by reference, which is sound because the
    // function does not return before the wait is over. Exactly one callback has to come, on the
    // thread that asked.
    static http::Response fetch(http::Request request) {
        std::vector<http::Response> responses;
        http::get(std::move(request),
                  [&, caller = std::this_thread::get_id()](const http::Response& response) {
                      EXPECT_EQ(std::this_thread::get_id(), caller);
                      responses.push_back(response);
                  });
        runUntil([] { return http::pending() == 0; });
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/echo") {
            response.body = request.get_param_value("q") + request.get_header_value("X-Cat");
        } else if (request.path == "/redirect") {
            response.set_redirect(request.get_param_value("to"));
        } else if (request.path == "/silent") {
            server.hang();
        } else if (request.path == "/cut" || request.path == "/stall") {
            const bool stall = request.path == "/stall";
            // Promises 100 bytes and sends 40. Then "/stall" keeps the connection open without
            // sending more, while "/cut" returns false at once, which ends the body 60 bytes
            // short.
            response.set_content_provider(100, "text/plain",
                                          [this, stall](auto, auto, httplib::DataSink& sink) {
                                              sink.write(std::string(40, 'x').data(), 40);
                                              if (stall) server.hang();
                                              return false;
                                          });
        } else {
            response.status = 404;
            response.body = "no such cat";
        }
    }

    support::LoopbackServer server{
        [this](const auto& request, auto& response) { answer(request, response); }};
};

TEST_F(Http, SendsQueryAndHeadersPastAnyProxyToLoopback) {
    // A client that obeyed this proxy would reach nobody and fail. The exceptions are unset
    // because they could exempt the loopback address and let the test pass for the wrong reason.
    setenv("http_proxy", support::LoopbackServer::kNobody, 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    // Holds characters with a meaning of their own in a URL: unescaped, the "&" would end the
    // value after "a" and the "#" would cut off the rest.
    const std::string query = "a&b=猫 +%/#";
    const auto response = fetch({server.url() + "/echo?q=" + http::percentEncode(query), {"X-Cat: purr"}});
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, query + "purr");
    // There is no "q" this time, so the body is the header alone, which must have been sent again
    // after the redirect.
    EXPECT_EQ(fetch({server.url() + "/redirect?to=/echo", {"X-Cat: mew"}}).body, "mew");
}

TEST_F(Http, AnErrorStatusIsAnAnswerButNoSuccess) {
    const auto response = fetch({server.url() + "/other"});
    EXPECT_TRUE(response.answered);
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "no such cat");
}

TEST_F(Http, EveryKindOfFailureEndsInOneCallback) {
    putAsset("secret", "secret");
    const std::string file = "file://" + files::resolve("secret");
    // Keeps "/silent" and "/stall" short, as neither ends by itself.
    http::setTimeouts({.read = 100ms});
    for (const std::string& url :
         {std::string(support::LoopbackServer::kNobody), std::string("not an address"), file,
          server.url() + "/redirect?to=" + file, server.url() + "/silent", server.url() + "/stall",
          server.url() + "/cut"}) {
        const auto response = fetch({url});
        EXPECT_FALSE(response.answered || response.succeeded) << url;
        // The 40 bytes that "/stall" and "/cut" did send are not handed on, nor is the local
        // file's content, whether asked for directly or through a redirect.
        EXPECT_EQ(response.body, "") << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(Http, ReportsProgressAndIsSilentAfterCancelling) {
    const auto unwanted = [](const http::Response&) { ADD_FAILURE() << "called after cancelling"; };
    const int id = http::get({server.url() + "/stall"}, unwanted);
    // Waits for the first 40 bytes, so that the cancelling hits a transfer in full swing, beside
    // one that has had no answer yet.
    runUntil([&] { return http::progress(id) == 40; });
    http::get({server.url() + "/silent"}, unwanted);
    EXPECT_EQ(http::pending(), 2);

    http::cancelAll();
    // A callback that was already queued would run here and fail the test.
    runMainThreadTasks();
    EXPECT_EQ(http::pending(), 0);
}

TEST_F(Http, RefusesACertificateThatNobodyVouchesFor) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    // Valid from an hour ago until an hour from now, so the dates give no cause for refusal.
    // Subject and issuer are the same name and the key signs itself, so no authority stands behind
    // it.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    httplib::SSLServer impostor(certificate, key);
    const int port = impostor.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { impostor.listen_after_bind(); });

    const auto response = fetch({"https://127.0.0.1:" + std::to_string(port)});
    EXPECT_FALSE(response.answered);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));

    // `listen_after_bind` returns only once the server is stopped, so joining first would wait
    // forever.
    impostor.stop();
    listener.join();
    X509_free(certificate);
    EVP_PKEY_free(key);
}
