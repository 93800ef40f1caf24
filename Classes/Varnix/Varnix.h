#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/base/Value.h"

namespace engine::http {
struct Response;
}

/// What the queries of Varnix give for anything that the configuration does not hold.
constexpr int AD_SETTING_ABSENT = -99;

/// The key of a kind of ad in the configuration, "1" to "5".
using AdType = std::string;

/// The client of the ad-configuration service. It asks once a launch and keeps the reply in memory.
class Varnix {
public:
    using Callback = void (*)(int status);

    // What the callback gets in place of the reply's status.
    static constexpr int kUnreadableReply = 600;
    static constexpr int kNoReply = 601;

    /// The release status under which no other app is advertised and no reward is promised for a review.
    static constexpr int kPlainRelease = 1;

    static Varnix* getInstance();
    /// Back to the state of a fresh process.
    static void reset();

    /// Sends the request. The callback may be null; it runs once, on the main thread.
    static void loadVarnix(Callback callback);
    /// Takes over what a reply holds and keeps the rest.
    static void setJsonData(const nlohmann::json& reply);
    static void setValue(const AdType& type, const nlohmann::json& reply);

    static int getAdNetwork(const AdType& type, int index);
    /// In percent.
    static int getFrequency(const AdType& type, int index);
    static int getAdTypeCount(const AdType& type);
    static int getReleaseStatus();

    // From the Java side; empty when it does not answer.
    static std::string getVersionNo();
    static std::string getUniqueId();

    /// By ad type, the entries from "0" on; and "release_status".
    static inline engine::ValueMap adSetting;
    /// The request has been answered or has failed.
    static inline bool isLoad = false;
    static inline bool isIosRelease = false;

private:
    static void handleVarnixResponse(const engine::http::Response& response, Callback callback);
};
