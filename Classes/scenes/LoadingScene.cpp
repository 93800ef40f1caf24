/*
 * Shows a walking cat and then replaces itself with the play scene. The tag given at creation
 * decides the course: a cold start plays the whole walk and uses onEnter to load the ads and
 * shared sheets and to collect the cats that leave home, while any other start shows one picture
 * and skips that work. The end of the walk calls startMainScene, which passes the stage and the
 * leavers on.
 */
#include "Classes/scenes/LoadingScene.h"

#include "Classes/common/Sheets.h"
#include "Classes/scenes/MainScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr char kLayout[] = "res/LoadingScene.csb";
/// The cat that walks across the screen.
constexpr char kWalkingSheet[] = "res/loading.plist";

}  // namespace

RefPtr<Scene> LoadingScene::createScene(StageNo stageNo, CallerTag tag) {
    return sceneFor(stageNo, std::move(tag), false);
}

RefPtr<Scene> LoadingScene::createOnaraAfterScene(StageNo stageNo, CallerTag tag) {
    return sceneFor(stageNo, std::move(tag), true);
}

std::vector<CharaId> LoadingScene::unannouncedLeavers() {
    const Scene* scene = Director::instance().runningScene();
    // The layer is looked for at index 1, so a scene with fewer than two children cannot hold it.
    // The cast gives null for any other kind of layer.
    const auto* loading = scene && scene->childCount() > 1
                              ? dynamic_cast<const LoadingScene*>(scene->children()[1].get())
                              : nullptr;
    return loading ? loading->leavingIds_ : std::vector<CharaId>{};
}

void LoadingScene::decodeAhead() {
    decodeLayoutAhead(kLayout);
    frames::decodeSheetAhead(kWalkingSheet);
}

RefPtr<Scene> LoadingScene::sceneFor(StageNo stageNo, CallerTag tag, bool afterOnara) {
    auto scene = Scene::create();
    auto& layer = scene->addChild(create());
    layer.stageNo_ = stageNo;
    layer.tag_ = std::move(tag);
    layer.afterOnara_ = afterOnara;
    return scene;
}

void LoadingScene::onEnter() {
    Traced::onEnter();
    setName("loading");
    auto& layout = addChild(loadLayout(kLayout));
    setNodeHeightPosition(layout);
    walk(layout.child<Sprite>("imgBg").child<Sprite>("imgCharaBase"));
    // The walk reaches its closing call only through the action, after this method has returned,
    // so leavingIds_ is filled in time.
    if (isColdStart()) {
        prepareColdStart();
    } else {
        log("キャッシュ読み込まない");
    }
}

void LoadingScene::touchButton(Button& sender) { log("touch ended. %s", sender.name().c_str()); }

void LoadingScene::walk(Sprite& cat) {
    frames::addSheet(kWalkingSheet);
    std::vector<Animation::Row> steps;
    for (const int step : {1, 2, 3, 4, 3, 2, 1, 2, 3, 4}) steps.push_back({format("walk%02d.png", step)});
    // Ten pictures at 0.2 seconds take 2 seconds; cut down to the first, the walk takes 0.2.
    if (!isColdStart()) steps.resize(1);
    cat.runAction(act::sequence(act::animate(Animation::create(steps, 0.2f, Animation::End::KeepsLastFrame)),
                                act::call([this] { startMainScene(); })));
}

void LoadingScene::prepareColdStart() {
    log("读取广告");
    loadAd();
    log("キャッシュ読み込み");
    for (const char* file : sheet::kColdStart) frames::addSheet(file);
    // When skipped, the list stays empty and the play scene has no notices to show.
    if (!afterOnara_) leavingIds_ = checkLeavingHome();
}

void LoadingScene::startMainScene() {
    // The list is copied, not moved, so unannouncedLeavers can still read it while this screen is
    // the running one.
    Director::instance().replaceScene(
        MainScene::createScene(stageNo_, leavingIds_, isColdStart() ? AppLaunch : kFromMainScene));
}
