/*
 * Fetches the ad configuration over HTTP and keeps it in adSetting, from which the getters read.
 * loadVarnix builds the request from values supplied by Java, readReply parses the body off the
 * main thread, and handleVarnixResponse then stores the result and runs the callback on the main
 * thread. Entries lie in adSetting by type, then by index, then by field. Until a reply has been
 * stored, the getters answer AD_SETTING_ABSENT.
 */
#include "Classes/Varnix/Varnix.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "Classes/common/Endpoints.h"
#include "Classes/common/Saturate.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "engine/platform/Java.h"

using namespace engine;
using namespace common;
using nlohmann::json;

namespace {

constexpr int kPlatformId = 2;
// Counts nested arrays and objects: 200 levels pass and the 201st makes the whole reply count as
// null.
constexpr int kMaxDepth = 200;
/// Far above any real reply; a longer one counts as none.
constexpr std::size_t kReplyLimit = 256 << 10;

constexpr char kNetwork[] = "ad_network_id";
constexpr char kFrequency[] = "frequency";
constexpr char kReleaseStatus[] = "release_status";

struct Outcome {
    int status;
    // Whether takeReply hands the reply to setJsonData; otherwise the settings already in memory
    // stay untouched.
    bool carriesSettings;
    const char* message;
};

// Status 403 reports missing ad settings but its reply is still taken over, so a release status in
// it is kept. A status that is not listed stores nothing.
constexpr Outcome kOutcomes[] = {
    {200, true, "Varnix:新規バージョンを追加しました"},
    {201, true, nullptr},
    {401, false, "Varnix:アプリが登録されていません"},
    {402, false, "Varnix:パラメーターが足りません"},
    {403, true, "Varnix:広告設定がありません"},
    {404, false, "Varnix:新規バージョンの保存に失敗しました"},
    {405, false, "Varnix:バージョンの保存に失敗しました"},
};

/// Null when `object` is no object or lacks the member.
const json& member(const json& object, const std::string& name) {
    // Static, because the function returns a reference that must stay valid after it ends. On a
    // value that is no object, find gives end(), which leads here as well.
    static const json kNull;
    const auto found = object.find(name);
    return found == object.end() ? kNull : *found;
}

/// The service sends its numbers as strings of digits; anything else reads as 0.
int decimal(const json& value) {
    // The string "30" reads as 30, but the JSON number 30 reads as 0. The conversion runs in long
    // long so that a value beyond int reaches saturate whole.
    return value.is_string()
               ? saturate(std::strtoll(value.get_ref<const std::string&>().c_str(), nullptr, 10))
               : 0;
}

// Each level of nesting uses up one of `levels`, and plain values cost nothing. With levels = 1,
// [1] passes and [[1]] fails, because the inner array is reached with 0.
bool fitsDepth(const json& value, int levels) {
    if (!value.is_structured()) return true;
    return levels > 0 && std::all_of(value.begin(), value.end(),
                                     [=](const json& item) { return fitsDepth(item, levels - 1); });
}

/// The service's own parser refuses a byte-order mark, and a NUL anywhere, where ours would skip the one and
/// stop reading at the other.
bool isPlainJson(const std::string& body) {
    return !body.starts_with("\xEF\xBB\xBF") && body.find('\0') == body.npos;
}

/// The body as JSON, or null where the service's parser would refuse it. Runs off the main thread.
std::any readReply(const http::Response& response) {
    if (!isPlainJson(response.body)) return json();
    // With exceptions off, a broken body gives a discarded value. It passes fitsDepth as a
    // non-container and has no "status" member, so it ends as kUnreadableReply just like null.
    json reply = json::parse(response.body, nullptr, /*allow_exceptions=*/false);
    // The std::any must hold exactly a json, since handleVarnixResponse casts it back to that type
    // and any_cast throws on another.
    return fitsDepth(reply, kMaxDepth) ? std::any(std::move(reply)) : std::any(json());
}

/// Stores what the reply carries and returns its status.
int takeReply(const json& reply) {
    const json& statusValue = member(reply, "status");
    if (statusValue.is_null()) {
        log("Varnix:jsonのパースor取得に失敗しました");
        return Varnix::kUnreadableReply;
    }
    // Unlike the other numbers of the service, the status must be a real JSON number; a string
    // gives 0, which is in no outcome, so nothing is stored.
    const int status = statusValue.is_number() ? Value(statusValue.get<double>()).asInt() : 0;
    if (const auto outcome = std::ranges::find(kOutcomes, status, &Outcome::status);
        outcome != std::end(kOutcomes)) {
        if (outcome->message) log("%s", outcome->message);
        if (outcome->carriesSettings) Varnix::setJsonData(reply);
    }
    return status;
}

int entryField(const AdType& type, int index, const char* field) {
    const Value* entries = Varnix::adSetting.find(type);
    const Value* entry = entries && entries->isMap() ? entries->asMap().find(index) : nullptr;
    // setValue writes both fields into each entry, so `at` finds either one. A missing type or
    // index gives the absent marker instead.
    return entry ? entry->asMap().at(field).asInt() : AD_SETTING_ABSENT;
}

std::string askJava(const char* method) {
    return callJava({settings::kVarnixClass, method, "()Ljava/lang/String;"}).asString();
}

}  // namespace

Varnix* Varnix::getInstance() {
    // All state is in static members, so the instance itself carries nothing.
    static Varnix instance;
    return &instance;
}

void Varnix::reset() {
    adSetting = ValueMap();
    isLoad = false;
    isIosRelease = false;
}

void Varnix::loadVarnix(Callback callback) {
    // Encoded so that characters such as & or = inside a value cannot be taken for query syntax.
    const std::string version = http::percentEncode(getVersionNo());
    const std::string uniqueId = http::percentEncode(getUniqueId());
    const std::string url = Endpoints::current().adService +
                            format("/varnix/Applications/getInfo?unique_id=%s&platform_id=%d&version_no=%s",
                                   uniqueId.c_str(), kPlatformId, version.c_str());
    // The service has always received both fields on this one line.
    const std::string header = format("Authorization: Basic %s Content-Type: application/json; charset=utf-8",
                                      settings::kAdServiceCredentials);
    http::get({url, {header}, kReplyLimit, readReply},
              [callback](const http::Response& response) { handleVarnixResponse(response, callback); });
}

void Varnix::handleVarnixResponse(const http::Response& response, Callback callback) {
    if (response.answered) {
        log("Varnix ResponseCode%ld", static_cast<long>(response.status));
        // The HTTP status is only logged; what the callback gets comes from the JSON body. Storing
        // comes before the callback, which can therefore already query the new settings.
        const int status = takeReply(std::any_cast<const json&>(response.digested));
        if (callback) callback(status);
        log("Varnix load success");
    } else {
        log("Varnix load failure");
        if (callback) callback(kNoReply);
    }
    // Set after the callback on both paths, so during the first load the callback still sees
    // false.
    isLoad = true;
}

void Varnix::setJsonData(const json& reply) {
    for (const char* type : {"1", "2", "3", "4", "5"}) {
        // A type that is missing or null keeps its earlier entries; one that is present replaces
        // them all.
        if (!member(reply, type).is_null()) setValue(type, reply);
    }
    if (const json& status = member(reply, kReleaseStatus); !status.is_null())
        adSetting.set(kReleaseStatus, decimal(status));
    if (const json& flag = member(reply, "is_ios_release"); !flag.is_null()) {
        // A flag that is present but not a boolean clears the field, while a missing one leaves it
        // alone.
        isIosRelease = flag.is_boolean() && flag.get<bool>();
    }
}

void Varnix::setValue(const AdType& type, const json& reply) {
    const json& list = member(reply, type);
    ValueMap entries;
    // Stops at the first null, so [a, null, b] keeps only entry "0" and the keys stay without
    // gaps. An element that is no object still makes an entry, with both fields 0.
    for (std::size_t i = 0; list.is_array() && i < list.size() && !list[i].is_null(); ++i) {
        entries.set(std::to_string(i), ValueMap{{kNetwork, decimal(member(list[i], kNetwork))},
                                                {kFrequency, decimal(member(list[i], kFrequency))}});
    }
    // Stored even when empty: a value that is no array wipes the type, whose count is then 0 and
    // whose lookups give the absent marker.
    adSetting.set(type, entries);
}

int Varnix::getAdNetwork(const AdType& type, int index) { return entryField(type, index, kNetwork); }
int Varnix::getFrequency(const AdType& type, int index) { return entryField(type, index, kFrequency); }

int Varnix::getAdTypeCount(const AdType& type) {
    const Value* entries = adSetting.find(type);
    return entries && entries->isMap() ? static_cast<int>(entries->asMap().size()) : 0;
}

int Varnix::getReleaseStatus() { return adSetting.get(kReleaseStatus, AD_SETTING_ABSENT).asInt(); }

std::string Varnix::getVersionNo() { return askJava("getVersionNo"); }
std::string Varnix::getUniqueId() { return askJava("getUniqueId"); }
