/*
 * Turns each ad request into a call, by name and without arguments, of a static method of the Java
 * activity. Activity::call yields 1 when the call could be made and Activity::ask yields the Java
 * boolean, so only the canShowVideo function tells anything about the ad itself. A misspelt name
 * shows up merely as a 0, which the inline wrappers drop.
 */
#include "Classes/Ads/ActivityAds.h"

#include "Classes/Ext/Activity.h"

using namespace Ext;

int AdfurikunLoadIntersAdJni() { return Activity::call("loadAdfurikunIntersAd"); }
int AdfurikunShowIntersAdJni() { return Activity::call("showAdfurikunIntersAd"); }
int AdfurikunLoadBannerJni() { return Activity::call("adfurikunLoadBanner"); }
int AdfurikunShowBannerJni() { return Activity::call("showBannerAd"); }
int AdfurikunHideBannerJni() { return Activity::call("hideBannerAd"); }
int AdfurikunLoadBanner2Jni() { return Activity::call("adfurikunLoadBanner2"); }
int AdfurikunShowBanner2Jni() { return Activity::call("showBannerAd2"); }
int AdfurikunHideBanner2Jni() { return Activity::call("hideBannerAd2"); }
int AdfurikunMovieCanShowVideoJni() { return Activity::ask("adfurikunCanShowVideo"); }
int AdfurikunMovieShowVideoJni() { return Activity::call("adfurikunShowVideo"); }

void ZucksAd::loadInterstitial() { Activity::call("loadInterstitialZucksAd"); }
void ZucksAd::showInterstitial() { Activity::call("showIntersZucksAd"); }
