#include "Classes/scenes/GameApp.h"

#include <algorithm>
#include <iterator>

#include "Classes/Varnix/Varnix.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/SavingNotice.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/common/Unpacking.h"
#include "Classes/scenes/LoadingScene.h"
#include "Classes/scenes/MainScene.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

using namespace engine;
using namespace common;

namespace {

constexpr int kLongAbsenceSeconds = 900;

/// Takes back everything that an unfinished tutorial has done, so that each of its steps can be done again.
void writeFirstRunSave() {
    auto* data = DataManager::getInstance();
    data->setTutorialNo(tutorial::kFirstStep);
    data->setMainStageType(1);  // A reset that was cut short leaves another, with no way to the room.
    data->setNeedTapCount(tutorial::kCat, 0);
    data->setCharacterTapCount(tutorial::kCat, 0);
    data->setCharacterOpenTime(tutorial::kCat, 0);
    data->setIsLeavingHome(tutorial::kCat, false);
    data->setMoney(0);
    for (int item = kDefaultItem + 1; item <= tutorial::kLastAffordableItem; ++item)
        data->setInteriorItem(1, tutorial::kCategoryKey, item, false);
    data->setInteriorItemSettingNo(1, tutorial::kCategoryKey, kDefaultItem);
}

}  // namespace

bool GameApp::onLaunched() {
    auto& director = Director::instance();
    if (!director.hasView()) director.setView({"Mossbell", {0, 0, 960, 640}});

    tellWhenSavingFails();
    saved::kVarnixLoaded.set(false);
    Varnix::loadVarnix(varnixCallback);
    if (tutorial::isRunning()) writeFirstRunSave();
    removeLeftovers();

    director.setDesignSize(kDesignSize);
    director.setAnimationInterval(1.0 / 60);
    files::addSearchPath("res");

    auto* data = DataManager::getInstance();
    data->setLastBonusTime();
    director.replaceScene(LoadingScene::createScene(data->getMainStageType(), AppLaunch));
    return true;
}

void GameApp::varnixCallback(int status) {
    log("GameApp::varnixCallback %d", status);
    saved::kVarnixLoaded.set(true);
    if (Director::instance().runningScene()) Common::loadAd();
}

void GameApp::onEnteredBackground() {
    Director::instance().stopAnimation();
    log("游戏中断");
    saved::kLastPlayingGame.set(Common::getNowTime());
    Sounds::stopAllSe();
    Sounds::pauseBgm();
}

void GameApp::onEnteringForeground() {
    auto& director = Director::instance();
    auto* data = DataManager::getInstance();
    director.startAnimation();
    log("游戏再开");

    const std::int64_t away = saturatingSub64(Common::getNowTime(), saved::kLastPlayingGame.get());
    // The tutorial needs its open dialogs, and a cold start that has not begun has yet to load its sheets.
    if (away >= kLongAbsenceSeconds && !tutorial::isRunning() && director.runningScene()) {
        log("900秒以上経過なので家出チェック");
        // A loading screen replaced in its walk would take the notices of the cats that it sent away with it.
        std::vector<CharaId> leaving = LoadingScene::unannouncedLeavers();
        std::ranges::copy(Common::checkLeavingHome(), std::back_inserter(leaving));
        director.replaceScene(
            MainScene::createScene(data->getMainStageType(), std::move(leaving), kFromMainScene));
    }
    if (away >= kBonusIntervalSeconds) data->setLastBonusTime();
    Sounds::resumeBgm();
}
