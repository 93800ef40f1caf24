/*
 * Supplies two pieces that scenes share: the background, whose bottom centre sits at the middle of
 * the window's lower edge, and the tutorial overlay.
 */
#include "Classes/scenes/SceneParts.h"

#include "Classes/scenes/TutorialLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

using namespace engine;

void addStageBackground(Node& layer) {
    auto& background = layer.addChild(Sprite::create("res/stage_back.jpg"));
    background.setAnchor({0.5f, 0});
    background.setPosition({Director::instance().winSize().width / 2, 0});
}

// Needs a running scene to attach to, so call it once the transition has finished.
void addTutorialOverlay() {
    constexpr int kAboveAll = 9999999;
    const auto overlay = TutorialLayerCreator::createLayer();
    overlay->setName("tutorial");
    overlay->setZ(kAboveAll);
    Director::instance().runningScene()->addChild(overlay);
}
