#pragma once

#include <string>

namespace Ads {

/// What a host provides to stand behind NendModule and NendInterstitialModule.
class AdModule {
public:
    virtual ~AdModule() = default;

    /// Shows a banner at the bottom of the screen; `adjustSize` lets it fill the width. May come twice.
    virtual void createBanner(const std::string& apiKey, const std::string& spotId, bool adjustSize) = 0;
    virtual void setBannerVisible(const std::string& spotId, bool visible) = 0;
    virtual void loadInterstitial(const std::string& apiKey, const std::string& spotId) = 0;
    virtual void showInterstitial() = 0;
};

/// The module is not owned. Without one, that network shows nothing.
void setAdModule(AdModule* module);

}  // namespace Ads

/// The banner of the network that is built into the game.
class NendModule {
public:
    static void createNADViewBottom(const std::string& apiKey, const std::string& spotId, bool adjustSize);
    static void showBanner(const std::string& spotId);
    static void hideBanner(const std::string& spotId);
};

/// The interstitial of the same network.
class NendInterstitialModule {
public:
    static void createNADInterstitial(const std::string& apiKey, const std::string& spotId);
    static void showNADInterstitialView();
};
