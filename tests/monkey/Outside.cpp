/*
 * Stands in for the network and the phone around the game. Requests block on the server's threads
 * while the mood is Silent; answer() sets another mood on the test's thread, steps the host until
 * no request is pending and goes back to Silent. The phone turns recorded Java calls into a queue
 * of callbacks, from which each report() runs one. Choices come from the Dice that the caller
 * hands in, on the caller's thread, so that the timing of the server's threads does not change
 * their order.
 */
#include "tests/monkey/Outside.h"

#include "Classes/Ext/NativeCallbacks.h"
#include "Classes/common/Endpoints.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using namespace Ext;

namespace {

std::string adConfiguration(int interstitialPercent) {
    const std::string interstitial =
        format(R"({"ad_network_id": "5", "frequency": "%d"})", interstitialPercent);
    return format(R"({"status": 201, "release_status": "0", "3": [%s, %s],
                      "5": [{"ad_network_id": "1", "frequency": "100"}]})",
                  interstitial.c_str(), interstitial.c_str());
}

}  // namespace

SlowNetwork::SlowNetwork(support::Host& host) : host_(host) {
    server_ = std::make_unique<support::LoopbackServer>(
        [this](const httplib::Request& request, httplib::Response& reply) {
            // The mood is read into a local once per turn, so that status and body fit together.
            // It may be Silent again by the time a woken thread reads it, hence the loop around
            // the wait.
            Mood mood;
            while ((mood = mood_) == Mood::Silent) mood_.wait(Mood::Silent);
            reply.body = request.path.starts_with("/packages/")
                             ? files::read(MOSSBELL_BAKED_DIR + request.path)
                             : adConfiguration(mood == Mood::WellWithInterstitials ? 50 : 0);
            if (mood == Mood::Refusing) reply.status = 503;
            // CuttingOff leaves the status alone, so that only the length tells: a body of 100
            // bytes arrives as 50.
            if (mood == Mood::Refusing || mood == Mood::CuttingOff) reply.body.resize(reply.body.size() / 2);
        });
    common::Endpoints::current() = {server_->url(), server_->url() + "/packages"};
    // Requests wait as long as the game is played, and a short timeout would end them by the wall
    // clock.
    http::setTimeouts({.read = 10min});
}

SlowNetwork::~SlowNetwork() {
    // Handlers that still wait must be let go before the server is destroyed, which joins its
    // thread.
    setMood(Mood::Refusing);
    http::setTimeouts({});
}

void SlowNetwork::answer(Dice& dice) {
    setMood(dice.percent(80) ? dice.oneOf({Mood::Well, Mood::WellWithInterstitials})
                             : dice.oneOf({Mood::Refusing, Mood::CuttingOff}));
    host_.finishRequests();
    setMood(Mood::Silent);
}

void SlowNetwork::setMood(Mood mood) {
    mood_ = mood;
    mood_.notify_all();
}

void FicklePhone::restart(Dice& dice) {
    reports_.clear();
    java_.calls.clear();
    java_.videoReady = dice.percent(90);
    java_.missingMethods.clear();
    for (const char* method : {"showShareDialog", "adfurikunShowVideo", "showOpenUrl", "getUniqueId"}) {
        if (dice.percent(10)) java_.missingMethods.insert(method);
    }
    java_.installedApps.clear();
    const ValueMap apps = readValueMap("infos/AppBonus.plist");
    for (const auto& [number, app] : apps) {
        if (dice.percent(30)) java_.installedApps.insert(app.asMap().at("android_package_name").asString());
    }
}

bool FicklePhone::report(Dice& dice) {
    using Reports = std::vector<void (*)()>;
    const Reports played{movieStartPlaying, movieFinishedPlaying, movieAdClose};
    const Reports mishaps[] = {
        {movieStartPlaying, movieAdClose}, {movieFailedPlaying}, {movieStartPlaying, movieFailedPlaying}};

    // The exchange empties the list first, so that each call is taken up once.
    for (const JavaCall& call : std::exchange(java_.calls, {})) {
        if (call.method == "showShareDialog") reports_.push_back(postShareNotification);
        if (call.method == "adfurikunShowVideo")
            std::ranges::copy(dice.percent(60) ? played : dice.pick(mishaps), std::back_inserter(reports_));
    }
    if (reports_.empty()) return false;
    const auto next = reports_.front();
    // Taken off before it runs, so that whatever the callback sets off finds the queue without it.
    reports_.pop_front();
    next();
    return true;
}
