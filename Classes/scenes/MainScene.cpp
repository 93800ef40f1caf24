#include "Classes/scenes/MainScene.h"

#include "Classes/Ads/AdManager.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/bonus/GoldButterflyDialog.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

namespace {

constexpr int kIncentivePoints = 10;
constexpr float kIncentiveDelay = 2;

}  // namespace

RefPtr<Scene> MainScene::createScene(int stageNo, std::vector<int> leavingIds, CallerTag tag) {
    auto scene = Scene::create();
    auto& layer = scene->addChild(create(stageNo));
    layer.leavingIds_ = std::move(leavingIds);
    layer.tag_ = std::move(tag);
    return scene;
}

MainScene* MainScene::running() {
    const Scene* scene = Director::instance().runningScene();
    return scene && scene->childCount() > 1 ? dynamic_cast<MainScene*>(scene->children()[1].get()) : nullptr;
}

MainScene::~MainScene() { textures::purgeUnused(); }

bool MainScene::init(int stage) {
    if (!Traced::init()) return false;
    setListensForKeys(true);
    log("メインシーンタイプ:%d", stage);
    stageNo = validStage(stage);
    if (stageNo != stage) log("エラー：部屋タイプ情報が取得できません type:%d", stage);
    roomInfo = getRoomInfo(stageNo);

    auto& background = addChild(Sprite::create("res/stage_back.jpg"));
    background.setAnchor({0.5f, 0});
    background.setPosition({contentSize().width / 2, 0});
    butterflyLayer = &addChild(Node::create());
    return true;
}

void MainScene::onEnter() {
    Traced::onEnter();
    DataManager::getInstance()->setMainStageType(stageNo);
    saved::kMovieCharacter.set(false);
}

void MainScene::onEnterTransitionDidFinish() {
    Traced::onEnterTransitionDidFinish();
    if (tutorial::isRunning()) {
        butterflyLayer->setVisible(false);
    } else {
        Ads::AdManager::showAllScreenImage(Ads::AdManager::kSceneInterstitial);
    }
    saved::kLastPlayingGame.set(getNowTime());
}

void MainScene::onExit() {
    DataManager::getInstance()->setCustomerRemainingCount(stageNo, butterflyLayer->childCount());
    Sounds::stopAllSe();
    Traced::onExit();
}

bool MainScene::isHorror() const {
    log("isHorror ステージ:%d", stageNo);
    return isHorrorStage(stageNo);
}

void MainScene::playStageMusic() const {
    Sounds::playBgm(isHorror() ? sound::kHorrorTune : sound::kMainTune, true);
}

float MainScene::getButterflyVisitInterval() { return isBonusButterfly() ? 5 : 10; }

int MainScene::getButterflyMax() { return isBonusButterfly() ? 10 : 5; }

void MainScene::checkCustomerVisit(float interval) {
    if (getCustomerCount() >= getButterflyMax()) return;
    log("スケジュールセット:%f", interval);
    if (!isScheduled(&MainScene::updateCustomerVisit)) schedule(&MainScene::updateCustomerVisit, interval);
}

void MainScene::updateCustomerVisit(float) {
    if (getCustomerCount() >= getButterflyMax()) return;
    checkCustomerVisit(getButterflyVisitInterval());
}

void MainScene::movieInsentiveCallback() {
    if (saved::kMovieCharacterInsentiveType.get() != kPointIncentive) {
        return runAfter(kIncentiveDelay, [] {
            CommonDialogCreator::createLayer(message::kMovieInsentiveTapDouble)->showPriority();
        });
    }
    DataManager::getInstance()->addPoint(kIncentivePoints);
    notifications::post(notice::kPointUpdate);
    runAfter(kIncentiveDelay, [] {
        GoldButterflyDialogCreator::createLayer(ButterflyKind::Gold, kIncentivePoints)->showPriority();
    });
}
