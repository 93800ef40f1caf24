/*
 * Chooses the network for each ad from the configuration that Varnix holds and passes the request
 * to the Java activity, the built-in module or the second interstitial network. Calls by slot name
 * go through lookUp, which supplies defaults while nothing is configured; calls by entry index and
 * those for videos ask Varnix directly and get no default. The network is looked up afresh on each
 * call, so loading, showing and hiding follow whatever configuration is in memory at that moment.
 */
#include "Classes/Ads/AdManager.h"

#include <algorithm>

#include "Classes/Ads/ActivityAds.h"
#include "Classes/Ads/AdModule.h"
#include "Classes/Varnix/Varnix.h"
#include "Classes/common/Common.h"
#include "Classes/common/SavedKeys.h"
#include "Classes/common/Settings.h"
#include "engine/base/Log.h"
#include "engine/platform/Chance.h"

using namespace engine;
using namespace common;

namespace Ads {
namespace {

// These are the numbers that the configuration service sends as ad_network_id. Any other number
// matches no branch below, so nothing is shown for it.
enum AdNetworkId { kActivityNetwork = 1, kModuleNetwork = 5, kSecondNetwork = 9 };

constexpr char kBannerType[] = "1";
constexpr char kInterstitialType[] = "3";
constexpr char kVideoType[] = "5";

constexpr char kBannerSlot[] = "banner_1";
constexpr char kInterstitialSlot[] = "inters";

/// A named place for an ad, and its entry in the configuration.
struct AdSlot {
    std::string_view name;
    // Key of the ad type in Varnix::adSetting, where the entries of that type are listed.
    const char* type;
    // Position in the list of that type, counted from 0 and separately for each type.
    int index;
};

constexpr AdSlot kSlots[] = {
    {kBannerSlot, kBannerType, 0},
    {"banner_story", kBannerType, 1},
    {kInterstitialSlot, kInterstitialType, 0},
    {"inters_training_replace", kInterstitialType, 1},
    {"inters_training_manekineko", kInterstitialType, 2},
    {"inters_training_chara", kInterstitialType, 3},
    {"movie_training_chara", kVideoType, 0},
};

/// What `query` says of a slot's entry, `whenAbsent` without one, and 0 for an unknown slot.
int lookUp(std::string_view name, int (*query)(const AdType&, int), int whenAbsent) {
    // With no configuration, getFrequency("inters") finds type "3", index 0, gets -99 and returns
    // 100. With a configured "30" it returns 30, and for a name outside kSlots it returns 0
    // without asking Varnix.
    const auto slot = std::ranges::find(kSlots, name, &AdSlot::name);
    if (slot == std::end(kSlots)) return 0;
    const int value = query(slot->type, slot->index);
    // Only the absent marker is replaced: a configured 0 stays 0 and so can switch a slot off.
    return value == AD_SETTING_ABSENT ? whenAbsent : value;
}

void showInterstitial(int network) {
    if (network == kActivityNetwork) MyAdfurikun::showIntersAd();
    if (network == kModuleNetwork) NendInterstitialModule::showNADInterstitialView();
    if (network == kSecondNetwork) ZucksAd::showInterstitial();
}

// Asks Varnix directly because lookUp would hide the difference between absent and configured:
// without an entry this compares -99 with 1, and videos stay off.
bool videosAreOn() { return Varnix::getAdNetwork(kVideoType, 0) == kActivityNetwork; }

}  // namespace

int AdManager::getDeliveryAspId(const std::string& slot) {
    return lookUp(slot, Varnix::getAdNetwork, kModuleNetwork);
}
int AdManager::getFrequency(const std::string& slot) { return lookUp(slot, Varnix::getFrequency, 100); }

// The position matters to neither network: the wrapper for the activity ignores its coordinates,
// and the module puts its banner at the bottom.
void AdManager::loadBanner(Vec2 position) {
    const int network = getDeliveryAspId(kBannerSlot);
    log("バナー読み込み:%d", network);
    log("AdfurikunのバナーはJavaのActivityが読み込む");
    if (network == kActivityNetwork) MyAdfurikun::loadBanner(0, position.y / 2);
    if (network == kModuleNetwork) {
        log("バナーねんど");
        NendModule::createNADViewBottom(settings::kBannerApiKey, settings::kBannerSpotId, true);
    }
}

void AdManager::showBanner() {
    const int network = getDeliveryAspId(kBannerSlot);
    if (network == kActivityNetwork) MyAdfurikun::showBanner();
    if (network == kModuleNetwork) NendModule::showBanner(settings::kBannerSpotId);
}

void AdManager::hideBanner() {
    const int network = getDeliveryAspId(kBannerSlot);
    if (network == kActivityNetwork) MyAdfurikun::hideBanner();
    if (network == kModuleNetwork) NendModule::hideBanner(settings::kBannerSpotId);
}

void AdManager::loadAllScreen() {
    log("AdfurikunのインタースティシャルはJavaのActivityが初期化する");
    // Requested whatever the configuration says, because the built-in network is also the fallback
    // that showAllScreenRecommend gets when no entry exists.
    NendInterstitialModule::createNADInterstitial(settings::kInterstitialApiKey,
                                                  settings::kInterstitialSpotId);
    if (getDeliveryAspId(kInterstitialSlot) == kActivityNetwork) MyAdfurikun::loadIntersAd();
}

void AdManager::showAllScreenImage(int index) {
    // Without an entry both queries give -99, and no network has that number, so nothing would
    // show even if the draw let it through.
    if (!Common::execProbability(Varnix::getFrequency(kInterstitialType, index))) return;
    const int network = Varnix::getAdNetwork(kInterstitialType, index);
    log("AdManager::showAllScreenImage %d", network);
    showInterstitial(network);
}

void AdManager::showAllScreenImageProbability(int rate) {
    // The lowest draw is 1, so a rate of 0 never passes and 100 always does. The entry's own
    // frequency is drawn afterwards, so a rate of 50 with a frequency of 40 shows about one time
    // in five.
    if (getIntersCustomRate(rate) >= randomBetween(1, 100)) showAllScreenImage(kSceneInterstitial);
}

// Skips the frequency draw, and uses the slot lookup so that the built-in network serves when
// nothing is configured.
void AdManager::showAllScreenRecommend() { showInterstitial(getDeliveryAspId(kInterstitialSlot)); }

// The activity is asked only if the configuration gives videos to its network.
bool AdManager::canShowVideo() { return videosAreOn() && AdfurikunMovie::canShowVideo(); }

void AdManager::showVideo() {
    // A video that was cut off before it closed must not have this one pay its reward.
    saved::kMovieCharacterStatusMotion.set(false);
    if (videosAreOn()) AdfurikunMovie::showVideo();
}

}  // namespace Ads
