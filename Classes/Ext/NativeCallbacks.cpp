#include "Classes/Ext/NativeCallbacks.h"

#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Sounds.h"
#include "Classes/dialogs/bonus/Prize.h"
#include "Classes/scenes/MainScene.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

namespace Ext {
namespace {

constexpr int kViewsBeforeCoolDown = 3;
constexpr Prize kShopVideoPrize{ButterflyKind::Gold, 10};

/// The reward itself waits until the ad is closed.
void countMovieCharacterView() {
    log("观看动画猫结束。");
    saved::kMovieCharacterViewFinishCount.add(1);
    saved::kMovieCharacterViewFinishTime.set(Common::getNowTime());
    const int views = saved::kMovieCharacterViewFinishCount.get();
    log("观看次数:%d", views);
    if (views >= kViewsBeforeCoolDown) {
        log("连续观看动画猫重置");
        saved::kMovieCharacterViewFinishCount.set(0);
        DataManager::getInstance()->setVideoAdFinishTime(Common::getNowTime(), kMovieCharacterVideo);
    }
    saved::kMovieCharacter.set(false);
    saved::kMovieCharacterStatusMotion.set(true);
}

void payShopVideo() {
    log("婆婆金蝴蝶观看结束。");
    Common::startShopVideoCoolDown();
    DataManager::getInstance()->addPoint(kShopVideoPrize.count);
    notifications::post(notice::kAdMovieFinish);
    notifications::post(notice::kPointUpdate);
    announce(kShopVideoPrize);
}

/// Whatever became of the video that silenced the stage, its music comes back, unless the player turned it
/// off.
void resumeStageMusic() {
    if (MainScene* scene = MainScene::running()) scene->playStageMusic();
}

}  // namespace

// On a phone the game lies behind the video until it is closed or fails, but its cats go on moving there.
void movieStartPlaying() {
    Sounds::stopBgm();
    Sounds::stopAllSe();
    Sounds::stopAllVoice();
    Sounds::holdVoices(true);
}

void movieFailedPlaying() {
    saved::kMovieCharacter.set(false);
    Sounds::holdVoices(false);
    resumeStageMusic();
}

void movieFinishedPlaying() {
    log("动画结束回到了游戏画面。");
    if (saved::kMovieCharacter.get()) {
        countMovieCharacterView();
    } else {
        payShopVideo();
    }
}

void movieAdClose() {
    if (saved::kMovieCharacterStatusMotion.get()) {
        saved::kMovieCharacterStatusMotion.set(false);
        notifications::post(notice::kAdMovieFinishMovieCharacter);
        if (MainScene* scene = MainScene::running()) scene->movieInsentiveCallback();
    }
    Sounds::holdVoices(false);
    resumeStageMusic();
}

void postShareNotification() {
    log("分享了。");
    notifications::post(notice::kScreenShotImageFinish);
    Common::shareCompleteCallback();
}

}  // namespace Ext
