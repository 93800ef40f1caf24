#pragma once

#include "Classes/Ads/AdModule.h"
#include "desktop/Shell.h"
#include "engine/platform/Java.h"

namespace desktop {

/// Stands in for the Java side and the ad networks for as long as it exists. What it shows lies on the
/// director's overlay, so it outlasts the scenes and is in no screenshot.
class Activity : public engine::JavaBridge, public Ads::AdModule {
public:
    explicit Activity(Shell shell);
    Activity(const Activity&) = delete;
    ~Activity() override;
    /// Starts decoding the banner's pictures on the workers: the first frame shows it.
    static void decodeAhead();

    engine::JavaResult callStatic(const engine::JavaCall& call) override;

    void createBanner(const std::string& apiKey, const std::string& spotId, bool adjustSize) override;
    void setBannerVisible(const std::string& spotId, bool visible) override;
    void loadInterstitial(const std::string& /*apiKey*/, const std::string& /*spotId*/) override {}
    void showInterstitial() override;

private:
    /// False for a method that the stand-in lacks.
    bool perform(const std::string& method, const std::vector<std::string>& arguments);
    void openLink(const std::string& url) const;
    void share(const std::string& text) const;

    Shell shell_;
};

}  // namespace desktop
