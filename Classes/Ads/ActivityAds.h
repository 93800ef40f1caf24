#pragma once

// The ad networks that live in the Java activity. Each exported function calls one of its methods and
// returns whether it could; AdfurikunMovieCanShowVideoJni returns the method's answer.
extern "C" {
int AdfurikunLoadIntersAdJni();
int AdfurikunShowIntersAdJni();
int AdfurikunLoadBannerJni();
int AdfurikunShowBannerJni();
int AdfurikunHideBannerJni();
int AdfurikunLoadBanner2Jni();
int AdfurikunShowBanner2Jni();
int AdfurikunHideBanner2Jni();
int AdfurikunMovieCanShowVideoJni();
int AdfurikunMovieShowVideoJni();
}

/// Banners and interstitials. The activity places the banners itself.
namespace Ads::MyAdfurikun {

inline void loadIntersAd() { AdfurikunLoadIntersAdJni(); }
inline void showIntersAd() { AdfurikunShowIntersAdJni(); }
inline void loadBanner(float /*x*/, float /*y*/) { AdfurikunLoadBannerJni(); }
inline void showBanner() { AdfurikunShowBannerJni(); }
inline void hideBanner() { AdfurikunHideBannerJni(); }
inline void loadBanner2(float /*x*/, float /*y*/) { AdfurikunLoadBanner2Jni(); }
inline void showBanner2() { AdfurikunShowBanner2Jni(); }
inline void hideBanner2() { AdfurikunHideBanner2Jni(); }

}  // namespace Ads::MyAdfurikun

/// Rewarded videos, whose outcome arrives through the native callbacks.
namespace Ads::AdfurikunMovie {

inline bool canShowVideo() { return AdfurikunMovieCanShowVideoJni() == 1; }
inline void showVideo() { AdfurikunMovieShowVideoJni(); }

}  // namespace Ads::AdfurikunMovie

/// The second interstitial network.
class ZucksAd {
public:
    static void loadInterstitial();
    static void showInterstitial();
};
