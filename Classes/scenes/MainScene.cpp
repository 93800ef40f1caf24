/*
 * Builds the play scene for one stage and keeps its butterflies coming. init stacks the layers and
 * adds the butterflies due since the last catch, then schedules one visit; updateCustomerVisit
 * adds a butterfly and asks checkCustomerVisit for the repeating ones. When the transition ends,
 * either the tutorial or the ad and flyer come up, followed by the notices of cats that left.
 * onExit stores the number of butterflies left, which addFirstButterflies reads.
 */
#include "Classes/scenes/MainScene.h"

#include "Classes/Ads/AdManager.h"
#include "Classes/characters/Butterfly.h"
#include "Classes/characters/SubLayer.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/bonus/Prize.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/general/FlyerDialog.h"
#include "Classes/dialogs/general/LeavingHomeDialog.h"
#include "Classes/scenes/ButterflyVisits.h"
#include "Classes/scenes/Main1.h"
#include "Classes/scenes/Main2.h"
#include "Classes/scenes/Main3.h"
#include "Classes/scenes/MainUILayer.h"
#include "Classes/scenes/SceneParts.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace common;

namespace {

constexpr Prize kIncentivePrize{ButterflyKind::Gold, 10};
constexpr float kIncentiveDelay = 2;

// Any number but 2 and 3 gives the room.
RefPtr<Node> createStageLayer(StageNo stageNo) {
    if (stageNo == 2) return Main2Creator::createLayer();
    if (stageNo == 3) return Main3Creator::createLayer();
    return Main1Creator::createLayer();
}

}  // namespace

RefPtr<Scene> MainScene::createScene(StageNo stageNo, std::vector<CharaId> leavingIds, CallerTag tag) {
    auto scene = Scene::create();
    auto& layer = scene->addChild(create(stageNo));
    // Set after create has run init, so init cannot use the leavers or the tag; both are first
    // needed when the transition ends.
    layer.leavingIds_ = std::move(leavingIds);
    layer.tag_ = std::move(tag);
    return scene;
}

MainScene* MainScene::running() {
    const Scene* scene = Director::instance().runningScene();
    return scene && scene->childCount() > 1 ? dynamic_cast<MainScene*>(scene->children()[1].get()) : nullptr;
}

MainScene::~MainScene() { textures::purgeUnused(); }

bool MainScene::init(StageNo stage) {
    if (!Traced::init()) return false;
    setListensForKeys(true);
    log("メインシーンタイプ:%d", stage);
    // The result may differ from the number asked for, so everything after this goes by stageNo,
    // the room data and the stage layer included.
    stageNo = validStage(stage);
    if (stageNo != stage) log("エラー：部屋タイプ情報が取得できません type:%d", stage);
    roomInfo = getRoomInfo(stageNo);

    addStageBackground(*this);
    setNodeHeightPosition(addChild(createStageLayer(stageNo)));
    butterflyLayer = &addChild(Node::create());
    // The order of adding is the drawing order: the gloom covers the stage and the butterflies but
    // not the status layer or the sub stage view.
    horror_ = &addChild(Node::create());
    // Placed at the top edge with the picture anchored by its top left corner, so the picture
    // hangs down from there.
    horror_->setPosition({0, contentSize().height});
    horror_->addChild(Sprite::create("res/stage/main_stage_common/main_horror.png")).setAnchor({0, 1});
    mainUILayer = &addChild(MainUILayerCreator::createLayer());
    setNodeHeightPosition(*mainUILayer);
    subLayer = &addChild(SubLayerCreator::createLayer());
    setNodeHeightPosition(*subLayer);
    // Comes after butterflyLayer is made, since it adds to that node.
    addFirstButterflies();
    return true;
}

void MainScene::onEnter() {
    Traced::onEnter();
    observe(notice::kScreenShotFinish, &MainScene::screenShotSavedFinish);
    // A cold start, the download screen's close button and the return from a long absence all open
    // the stage stored here.
    DataManager::getInstance()->setMainStageType(stageNo);
    saved::kMovieCharacter.set(false);
}

void MainScene::onEnterTransitionDidFinish() {
    Common::onEnterTransitionDidFinish();
    if (tutorial::isRunning()) {
        mainUILayer->setStageButtonsEnabled(false);
        // Hidden butterflies are still children of the layer, so they go on counting towards the
        // maximum.
        butterflyLayer->setVisible(false);
        addTutorialOverlay();
    } else {
        Ads::AdManager::showAllScreenImage(Ads::AdManager::kSceneInterstitial);
        if (tag_ == AppLaunch && DataManager::getInstance()->canShowTodayFlyer())
            FlyerDialogCreator::createLayer()->showPriority();
    }
    trace("onEnterTransitionDidFinish");
    showLeavingHomeNotices();
    // Restarts the absence that GameApp measures when the player comes back.
    saved::kLastPlayingGame.set(getNowTime());
}

void MainScene::onExit() {
    DataManager::getInstance()->setCustomerRemainingCount(stageNo, getCustomerCount());
    Sounds::stopAllSe();
    Traced::onExit();
}

bool MainScene::isHorror() const {
    log("isHorror ステージ:%d", stageNo);
    return isHorrorStage(stageNo);
}

void MainScene::setHorrorVisible() {
    horror_->setVisible(isHorror());
    playStageMusic();
}

void MainScene::playStageMusic() const {
    Sounds::playBgm(isHorror() ? sound::kHorrorTune : sound::kMainTune, true);
}

// Bonus time halves the wait and doubles the maximum, so an empty stage takes 50 seconds to fill
// either way: 10 visits of 5 seconds or 5 of 10.
float MainScene::getButterflyVisitInterval() { return isBonusButterfly() ? 5 : 10; }

int MainScene::getButterflyMax() { return isBonusButterfly() ? 10 : 5; }

void MainScene::checkCustomerVisit(float interval) {
    if (getCustomerCount() >= getButterflyMax()) return;
    log("スケジュールセット:%f", interval);
    // A visit already scheduled keeps its old interval, whatever is passed in.
    if (!isScheduled(&MainScene::updateCustomerVisit)) schedule(&MainScene::updateCustomerVisit, interval);
}

void MainScene::updateCustomerVisit(float) {
    // A full screen skips the visit without unscheduling it, so repeating visits carry on by
    // themselves once there is room.
    if (getCustomerCount() >= getButterflyMax()) return;
    butterflyLayer->addChild(Butterfly::create());
    checkCustomerVisit(getButterflyVisitInterval());
}

void MainScene::movieInsentiveCallback() {
    // The points are paid at once and only the dialog waits; the dialog reads the same constant,
    // so it names what was paid. The other branch just announces.
    if (saved::kMovieCharacterInsentiveType.get() == kPointIncentive) {
        pay(kIncentivePrize);
        runAfter(kIncentiveDelay, showMovieRewardDialog);
    } else {
        runAfter(kIncentiveDelay, showTapDoubleDialog);
    }
}

void MainScene::showMovieRewardDialog() { announce(kIncentivePrize); }

void MainScene::showTapDoubleDialog() {
    CommonDialogCreator::createLayer(message::kMovieInsentiveTapDouble)->showPriority();
}

void MainScene::setControlsVisible(bool visible) {
    mainUILayer->setVisible(visible);
    // The zoom button belongs to the sub layer, which itself stays visible, so it has to be
    // switched separately.
    subLayer->zoomButton().setVisible(visible);
}

// Searches this stage's cats only and hides the version in Common, which showLeavingHomeNotices
// therefore calls by its full name.
CharaInfo MainScene::getCharaInfo(CharaId id) const {
    for (const Value& cat : roomInfo.at("characters").asVector()) {
        if (cat.asMap().at("id").asInt() == id) return cat.asMap();
    }
    return {};
}

void MainScene::touchButton(Button& sender) {
    log("touch ended. %s", sender.name().c_str());
    CommonDialogCreator::createLayer(message::kTest)->showPriority();
}

void MainScene::addFirstButterflies() {
    const DataManager& data = *DataManager::getInstance();
    const int max = getButterflyMax();
    // If the clock was set back the result is negative: no butterfly is due, and only those left
    // behind appear.
    const std::int64_t sinceCatch = saturatingSub64(getNowTime(), data.getCustomerTouchedTime(stageNo));
    // Those left behind are a minimum, not an extra. At interval 10 with 25 seconds gone, two are
    // due; with three left behind the stage starts with three, and the next comes after the full
    // 10.
    const FirstButterflies first = firstButterflies(sinceCatch, data.getCustomerRemainingCount(stageNo),
                                                    getButterflyVisitInterval(), max);
    for (int i = 0; i < first.count; ++i) butterflyLayer->addChild(Butterfly::create());
    // A stage that starts full has no visit scheduled, so none comes until checkCustomerVisit is
    // called after a butterfly has gone.
    if (first.count == max) return;
    log("スケジュール一回:%f", first.nextVisit);
    // Runs once because the first wait may be shorter than the interval.
    scheduleOnce(&MainScene::updateCustomerVisit, first.nextVisit);
}

void MainScene::showLeavingHomeNotices() {
    if (!leavingIds_.empty()) log("家出した人いるのでダイアログ表示！");
    for (const CharaId id : leavingIds_) {
        log("家出キャラ:%d", id);
        // The cat may be one of another stage.
        LeavingHomeDialogCreator::createLayer(Common::getCharaInfo(id))->showPriority();
    }
}
