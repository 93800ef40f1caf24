/*
 * Checks how the game fetches its advertising settings over HTTP, what it keeps from good and bad
 * replies, and which advertising calls follow. A test sets the reply through adConfiguration or a
 * loopback server, runs one request with load(), and then drives AdManager. Calls to Java and to
 * the module defined here land in one list, so their order can be compared across both. load()
 * empties that list, so it has to come before the calls under test.
 */
#include <fstream>

#include "Classes/Ads/AdManager.h"
#include "Classes/Ads/AdModule.h"
#include "Classes/Varnix/Varnix.h"
#include "Classes/common/Endpoints.h"
#include "engine/net/Http.h"
#include "tests/game/common/ServiceTest.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using namespace common;
using namespace testing;
using Ads::AdManager;
using support::LoopbackServer;

namespace {

/// Notes what it is asked in the same list as the Java side.
struct NotingModule : Ads::AdModule {
    explicit NotingModule(ScriptedJava& java) : java(java) { Ads::setAdModule(this); }
    ~NotingModule() override { Ads::setAdModule(nullptr); }

    void createBanner(const std::string&, const std::string&, bool) override { note("module banner"); }
    void setBannerVisible(const std::string&, bool visible) override {
        note(visible ? "module show" : "module hide");
    }
    void loadInterstitial(const std::string&, const std::string&) override { note("module preload"); }
    void showInterstitial() override { note("module interstitial"); }
    // The text goes where a Java call has its method name, so takeCalls() can list both kinds
    // alike.
    void note(const char* what) { java.calls.push_back({"", what, ""}); }

    ScriptedJava& java;
};

/// In kB, as the kernel counts it.
long peakResidentMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:" && status >> word) return std::stol(word);
    }
    return 0;
}

/// Lets the peak start again from what is resident now.
void resetPeakResidentMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

enum class Sending { Announced, Chunked, CutOffHalfway };

/// A reply that starts as a good one and is padded out to `bytes`, made while it is sent, so that the server
/// holds no more than a block of it.
httplib::Server::Handler paddedReply(std::size_t bytes, Sending sending) {
    const auto send = [=](httplib::DataSink& sink) {
        const std::string head = R"({"status": 200, "release_status": "0", "pad": ")", tail = R"("})";
        const std::string block(64 << 10, 'x');
        // The head has 47 bytes and the tail 2. For 200 << 10, or 204800 bytes, the padding runs
        // up to 204798: three blocks of 65536 and one of 8143, and the tail fills the rest. An
        // announced reply must come out at exactly its length. A cut-off one of 100 << 10 stops at
        // 51200.
        const std::size_t end = sending == Sending::CutOffHalfway ? bytes / 2 : bytes - tail.size();
        bool open = sink.write(head.data(), head.size());
        for (std::size_t sent = head.size(); open && sent < end; sent += block.size())
            open = sink.write(block.data(), std::min(block.size(), end - sent));
        // False makes the server drop the connection, which is how the cut-off reply ends short of
        // its announced length.
        return open && sending != Sending::CutOffHalfway && sink.write(tail.data(), tail.size());
    };
    return [=](const httplib::Request&, httplib::Response& reply) {
        if (sending == Sending::Chunked) {
            reply.set_chunked_content_provider("application/json", [=](std::size_t, httplib::DataSink& sink) {
                // A chunked reply has no length, so done() marks its end and must wait until the
                // tail has gone out.
                if (send(sink)) sink.done();
                return true;
            });
        } else {
            reply.set_content_provider(
                bytes, "application/json",
                [=](std::size_t, std::size_t, httplib::DataSink& sink) { return send(sink); });
        }
    };
}

// entry("3", 5, 30) gives "3": [{"ad_network_id": "5", "frequency": "30"}], with the numbers as
// strings. It has no outer braces, so that entries can be joined with commas for configure().
std::string entry(const char* type, int network, int frequency) {
    return fillFormat(R"("%s": [{"ad_network_id": "%d", "frequency": "%d"}])", type, network, frequency);
}

class AdService : public ServiceTest {
protected:
    using Names = std::vector<std::string>;

    /// The statuses that the callback of one request gets.
    std::vector<int> load() {
        // Static, so the callback needs no capture and a late call still finds the list alive.
        static std::vector<int> statuses;
        Varnix::reset();
        Varnix::loadVarnix([](int status) { statuses.push_back(status); });
        host.finishRequests();
        host.stepFrames(2);
        EXPECT_TRUE(Varnix::isLoad);
        java.calls.clear();
        return std::exchange(statuses, {});
    }

    void configure(const std::string& members) {
        adConfiguration = R"({"status": 200, )" + members + "}";
        ASSERT_THAT(load(), ElementsAre(200));
    }

    Names takeCalls() {
        Names names;
        for (const JavaCall& call : std::exchange(java.calls, {})) names.push_back(call.method);
        return names;
    }

    // Without usable settings the module preloads and makes the banner, no interstitial follows
    // and no video is offered. The absent release status shows that a "0" in a rejected body was
    // not kept.
    void expectDefaultPolicy() {
        Common::loadAd();
        AdManager::showAllScreenImage(0);
        EXPECT_FALSE(AdManager::canShowVideo());
        EXPECT_THAT(takeCalls(), ElementsAre("module preload", "module banner"));
        EXPECT_EQ(Varnix::getReleaseStatus(), AD_SETTING_ABSENT);
    }

    NotingModule module{java};
};

TEST_F(AdService, TheRequestCarriesAnyInstallIdUnharmed) {
    // Unescaped, this id would add a second platform_id, cut the query at # and break the request
    // line at the line end.
    java.uniqueId = "a&platform_id=9 #猫\r\n" + std::string(2000, 'x');
    httplib::Request seen;
    {
        const LoopbackServer server([&](const httplib::Request& request, auto&) { seen = request; });
        Endpoints::current().adService = server.url();
        load();
    }
    EXPECT_EQ(seen.path, "/varnix/Applications/getInfo");
    EXPECT_EQ(seen.params,
              (httplib::Params{{"unique_id", java.uniqueId}, {"platform_id", "2"}, {"version_no", "1.0"}}));
    EXPECT_THAT(seen.get_header_value("Authorization"),
                AllOf(StartsWith("Basic "), EndsWith(" Content-Type: application/json; charset=utf-8")));
}

TEST_F(AdService, ReadsDigitStringsUpToTheFirstNull) {
    // " 1st" is read as 1: the space is skipped and reading stops at the first letter. The
    // frequency is too big for an int and is held at INT_MAX. A network given as a number and not
    // a string reads as 0. The 7 still counts as an entry, which makes three before the null, and
    // the "9" behind it is out of reach. An object in place of the array counts as absent.
    configure(R"("release_status": " 1st", "is_ios_release": true, "1": {"no": "array"}, "3": [
        {"ad_network_id": "5", "frequency": "99999999999"}, {"ad_network_id": 1}, 7, null, {"ad_network_id": "9"}])");
    EXPECT_EQ(Varnix::getAdNetwork("3", 0), 5);
    EXPECT_EQ(Varnix::getFrequency("3", 0), INT_MAX);
    EXPECT_EQ(Varnix::getAdNetwork("3", 1), 0);
    EXPECT_EQ(Varnix::getAdTypeCount("3"), 3);
    EXPECT_EQ(Varnix::getAdNetwork("3", 4), AD_SETTING_ABSENT);
    EXPECT_EQ(Varnix::getAdNetwork("1", 0), AD_SETTING_ABSENT);
    EXPECT_EQ(Varnix::getReleaseStatus(), 1);
    EXPECT_TRUE(Varnix::isIosRelease);
}

TEST_F(AdService, TheStatusInTheBodyCountsAndNotThatOfHttp) {
    const LoopbackServer server([](const auto&, httplib::Response& reply) {
        reply.status = 403;
        reply.body = R"({"status": 403, "release_status": "1"})";
    });
    Endpoints::current().adService = server.url();
    EXPECT_THAT(load(), ElementsAre(403));
    // The settings beside a 403 are kept, unlike those beside the 401 in the next test.
    EXPECT_EQ(Varnix::getReleaseStatus(), 1);
}

TEST_F(AdService, AnUnusableBodyEndsInOneCallbackAndTheDefaults) {
    // Nested 100,000 deep, enough to exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // 600 is reported when the body does not parse or has no status at its top level. A status
    // given as a string counts as 0, 1e99 is held at INT_MAX, and 401 comes through unchanged.
    const std::pair<std::string, int> kReplies[] = {
        {"", 600},
        {"<html>\xff", 600},
        {R"([{"status": 200}])", 600},
        {R"({"release_status": "0"})", 600},
        {R"({"status": "200", "release_status": "0"})", 0},
        {R"({"status": 1e99, "release_status": "0"})", INT_MAX},
        {R"({"status": 401, "release_status": "0"})", 401},
        {R"({"status": 200, "release_status": "0", "3": )" + deep + "}", 600},
    };
    for (const auto& [body, status] : kReplies) {
        SCOPED_TRACE(body.substr(0, 60));
        adConfiguration = body;
        EXPECT_THAT(load(), ElementsAre(status));
        expectDefaultPolicy();
    }
}

TEST_F(AdService, AnAbsentSlowOrFailingServerEndsInOneCallbackAndTheDefaults) {
    const LoopbackServer slow([&slow](const auto&, auto&) { slow.hang(); });
    const LoopbackServer failing([](const auto&, httplib::Response& reply) { reply.status = 500; });
    for (const auto& [url, status] :
         {std::pair{slow.url(), 601}, {LoopbackServer::kNobody, 601}, {failing.url(), 600}}) {
        SCOPED_TRACE(url);
        // Just the hanging server gets the short wait; the others go back to the default, so that
        // a slow machine does not turn a 600 into a 601.
        http::setTimeouts(url == slow.url() ? http::Timeouts{.read = 100ms} : http::Timeouts{});
        Endpoints::current().adService = url;
        EXPECT_THAT(load(), ElementsAre(status));
        expectDefaultPolicy();
    }
}

TEST_F(AdService, ALongOrImpureReplyEndsInOneCallbackAndTheDefaultsWithinLittleMemory) {
    const std::string good = R"({"status": 200, "release_status": "0"})";
    // The last three hold complete good settings, so a reader that overlooked the extra bytes
    // would accept them. The NUL is added as a string of length 1, because a literal would end
    // there.
    const struct {
        const char* what;
        httplib::Server::Handler reply;
        int status;
    } kReplies[] = {
        {"1 MB", paddedReply(1 << 20, Sending::Announced), Varnix::kNoReply},
        {"100 MB", paddedReply(100 << 20, Sending::Chunked), Varnix::kNoReply},
        {"a cut-off body", paddedReply(100 << 10, Sending::CutOffHalfway), Varnix::kNoReply},
        {"a byte-order mark", [&](auto&, auto& reply) { reply.body = "\xEF\xBB\xBF" + good; }, 600},
        {"a NUL and junk", [&](auto&, auto& reply) { reply.body = good + std::string(1, '\0') + "junk"; },
         600},
        {"junk after the value", [&](auto&, auto& reply) { reply.body = good + " {}"; }, 600},
    };
    {
        // 200 kB must pass and 1 MB must not, so the limit on a reply lies between the two.
        const LoopbackServer server(paddedReply(200 << 10, Sending::Chunked));
        Endpoints::current().adService = server.url();
        ASSERT_THAT(load(), ElementsAre(200)) << "a long reply that is not too long is read";
        EXPECT_EQ(Varnix::getReleaseStatus(), 0);
    }
    for (const auto& [what, reply, status] : kReplies) {
        SCOPED_TRACE(what);
        const LoopbackServer server(reply);
        Endpoints::current().adService = server.url();
        // The peak does not fall by itself, so an earlier, higher one would hide the growth caused
        // by this reply.
        resetPeakResidentMemory();
        const long before = peakResidentMemory();
        EXPECT_THAT(load(), ElementsAre(status));
        EXPECT_LT(peakResidentMemory() - before, 32 << 10) << "kB";
        expectDefaultPolicy();
    }
}

TEST_F(AdService, EachNetworkGetsItsOwnCalls) {
    // For network 1, loadAd() yields the first three calls; then come one for hiding the banner,
    // one for the interstitial and one for the video. showAllScreenImage(1) adds none with these
    // entries.
    const std::pair<int, Names> kNetworks[] = {
        {1,
         {"module preload", "loadAdfurikunIntersAd", "adfurikunLoadBanner", "hideBannerAd",
          "showAdfurikunIntersAd", "adfurikunShowVideo"}},
        {5, {"module preload", "module banner", "module hide", "module interstitial"}},
        {9, {"module preload", "showIntersZucksAd"}},
    };
    for (const auto& [network, calls] : kNetworks) {
        configure(entry("1", network, 0) + ',' + entry("3", network, 100) + ',' + entry("5", network, 0));
        Common::loadAd();
        AdManager::hideBanner();
        AdManager::showAllScreenImage(0);
        AdManager::showAllScreenImage(1);
        AdManager::showVideo();
        EXPECT_EQ(takeCalls(), calls) << network;
    }
}

TEST_F(AdService, AnInterstitialShowsWithItsConfiguredChance) {
    configure(entry("3", 5, 30));
    // A draw must be below the frequency: 30 is not below 30, but 29 is.
    host.scriptChance({30, 29});
    AdManager::showAllScreenImage(0);
    EXPECT_THAT(takeCalls(), IsEmpty());
    AdManager::showAllScreenImage(0);
    EXPECT_THAT(takeCalls(), ElementsAre("module interstitial"));

    // Two draws decide here. The 10 fails against the given 10 at once; the 9 passes, and then the
    // 0 has to pass against the configured 30 as well.
    host.scriptChance({10, 9, 0});
    AdManager::showAllScreenImageProbability(10);
    EXPECT_THAT(takeCalls(), IsEmpty());
    AdManager::showAllScreenImageProbability(10);
    EXPECT_THAT(takeCalls(), ElementsAre("module interstitial"));
}

TEST_F(AdService, AVideoIsOfferedOnlyWhenJavaHasOneReady) {
    configure(entry("5", 1, 0));
    EXPECT_FALSE(AdManager::canShowVideo());
    java.videoReady = true;
    EXPECT_TRUE(AdManager::canShowVideo());
    java.missingMethods = {"adfurikunCanShowVideo"};
    EXPECT_FALSE(AdManager::canShowVideo());
}

}  // namespace
