/*
 * Forwards the static calls of the built-in network to the one installed AdModule. While none is
 * installed each request is dropped, not queued, so the host must install its module before the
 * first load. The pointer is kept as it is: it has to outlive its use here or be replaced with
 * null first.
 */
#include "Classes/Ads/AdModule.h"

namespace {

Ads::AdModule* installed = nullptr;

}  // namespace

void Ads::setAdModule(AdModule* module) { installed = module; }

void NendModule::createNADViewBottom(const std::string& apiKey, const std::string& spotId, bool adjustSize) {
    if (installed) installed->createBanner(apiKey, spotId, adjustSize);
}

void NendModule::showBanner(const std::string& spotId) {
    if (installed) installed->setBannerVisible(spotId, true);
}

void NendModule::hideBanner(const std::string& spotId) {
    if (installed) installed->setBannerVisible(spotId, false);
}

void NendInterstitialModule::createNADInterstitial(const std::string& apiKey, const std::string& spotId) {
    if (installed) installed->loadInterstitial(apiKey, spotId);
}

void NendInterstitialModule::showNADInterstitialView() {
    if (installed) installed->showInterstitial();
}
