/*
 * Shows a cat's close-up over the stage background; the tutorial overlay joins after the
 * transition, because it attaches to the running scene.
 */
#include "Classes/scenes/ZoomScene.h"

#include "Classes/characters/ZoomDialog.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/scenes/SceneParts.h"
#include "engine/base/Log.h"

using namespace engine;

RefPtr<Scene> ZoomScene::createScene(CharaId charaId) {
    auto scene = Scene::create();
    scene->addChild(create(charaId));
    return scene;
}

bool ZoomScene::init(CharaId id) {
    if (!Traced::init()) return false;
    charaId = id;
    log("角色ID:%d", id);
    addStageBackground(*this);
    addChild(ZoomDialogCreator::createLayer(id));
    return true;
}

void ZoomScene::onEnterTransitionDidFinish() {
    Traced::onEnterTransitionDidFinish();
    if (tutorial::isRunning()) addTutorialOverlay();
}

void ZoomScene::onExit() {
    // Sounds of the close-up would otherwise play on in the next scene.
    common::Sounds::stopAllSe();
    Traced::onExit();
}
