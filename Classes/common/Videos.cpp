/*
 * Ties video ads to the running game and to two saved times. The playing callbacks pause the
 * director at the start and resume it on finish as well as on failure, each before passing the
 * event to Ext. The saved times are the shop video's cool-down and the end of the tap bonus.
 */
#include "Classes/Ext/NativeCallbacks.h"
#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"

using namespace engine;

namespace common {

void Common::startShopVideoCoolDown() {
    auto* data = DataManager::getInstance();
    if (data->canShowVideoAdTimeLimit(kShopVideo)) data->setVideoAdFinishTime(getNowTime(), kShopVideo);
}

// Counts from now, so a second call replaces the remaining time and does not add to it.
void Common::startTapDouble() {
    saved::kMovieInsentiveTapDouble.set(saturatingAdd64(getNowTime(), kTapDoubleSeconds));
}

// Reading also corrects the saved value. An end further off than one full period, as after the
// clock was set back, is cut to now plus kTapDoubleSeconds.
Time Common::getTapDoubleEnd() {
    const Time latest = saturatingAdd64(getNowTime(), kTapDoubleSeconds);
    if (saved::kMovieInsentiveTapDouble.get() > latest) saved::kMovieInsentiveTapDouble.set(latest);
    return saved::kMovieInsentiveTapDouble.get();
}

void Common::unityAdsCallBack() {
    startShopVideoCoolDown();
    notifications::post(notice::kAdMovieFinish);
}

void Common::prepareSuccess(const char*) { log("Common::prepareSuccess"); }

void Common::startPlaying(const char*, const char*) {
    Director::instance().pause();
    Ext::movieStartPlaying();
}

void Common::finishedPlaying(const char*) {
    Director::instance().resume();
    Ext::movieFinishedPlaying();
}

void Common::failedPlaying(const char*) {
    Director::instance().resume();
    Ext::movieFailedPlaying();
}

void Common::adClose(const char*) { Ext::movieAdClose(); }

}  // namespace common
