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
    void note(const char* what) { java.calls.push_back({"", what, ""}); }

    ScriptedJava& java;
};

std::string entry(const char* type, int network, int frequency) {
    return fillFormat(R"("%s": [{"ad_network_id": "%d", "frequency": "%d"}])", type, network, frequency);
}

class AdService : public ServiceTest {
protected:
    using Names = std::vector<std::string>;

    /// The statuses that the callback of one request gets.
    std::vector<int> load() {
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
    EXPECT_EQ(Varnix::getReleaseStatus(), 1);
}

TEST_F(AdService, AnUnusableBodyEndsInOneCallbackAndTheDefaults) {
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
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
        http::setTimeouts(url == slow.url() ? http::Timeouts{.read = 100ms} : http::Timeouts{});
        Endpoints::current().adService = url;
        EXPECT_THAT(load(), ElementsAre(status));
        expectDefaultPolicy();
    }
}

TEST_F(AdService, EachNetworkGetsItsOwnCalls) {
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
    host.scriptChance({30, 29});
    AdManager::showAllScreenImage(0);
    EXPECT_THAT(takeCalls(), IsEmpty());
    AdManager::showAllScreenImage(0);
    EXPECT_THAT(takeCalls(), ElementsAre("module interstitial"));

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
