#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace Ads {

/// Decides from the ad configuration which network serves an ad, and whether an interstitial shows at all.
class AdManager {
public:
    // The interstitial entries of the configuration, for showAllScreenImage.
    static constexpr int kSceneInterstitial = 0;
    static constexpr int kDialogInterstitial = 1;

    /// The network of a slot: the built-in one unless another is configured, and 0 for an unknown slot.
    static int getDeliveryAspId(const std::string& slot);
    /// A slot's chance in percent: 100 unless another is configured, and 0 for an unknown slot.
    static int getFrequency(const std::string& slot);
    static int getFrequency(int, int) { return 100; }

    static void loadBanner(engine::Vec2 position);
    static void showBanner();
    static void hideBanner();

    /// Preloads the interstitials.
    static void loadAllScreen();
    /// Shows the interstitial of that entry with its configured chance; never without a configuration.
    static void showAllScreenImage(int index);
    /// Puts a chance of `rate` percent before showAllScreenImage(kSceneInterstitial).
    static void showAllScreenImageProbability(int rate);
    /// Shows the interstitial for certain.
    static void showAllScreenRecommend();
    static int getIntersCustomRate(int rate) { return rate; }

    static bool canShowVideo();
    /// The outcome arrives through the native callbacks.
    static void showVideo();
};

}  // namespace Ads
