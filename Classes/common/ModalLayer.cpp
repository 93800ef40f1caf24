/*
 * Keeps the open dialogs as children of one named node in the running scene, which showPriority()
 * creates on first use and hide() leaves in place. The number of children decides when the cats
 * move again: each showPriority() posts the pause, while hide() posts the resume only when no
 * other dialog remains on the stack.
 */
#include "Classes/common/ModalLayer.h"

#include "Classes/common/Notices.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"

using namespace engine;

namespace {

constexpr const char* kStackName = "modals";
constexpr int kBackdropOpacity = 180;
constexpr float kReadyDelay = 0.4f;

}  // namespace

Node* ModalLayer::modals() {
    const Scene* scene = Director::instance().runningScene();
    return scene ? scene->findChild(kStackName) : nullptr;
}

bool ModalLayer::init() {
    if (!Layer::init()) return false;
    log("ModalLayer::init");
    setTouchMode(TouchMode::Swallows);
    addChild(ColorLayer::create({0, 0, 0}, kBackdropOpacity)).setName(common::kBackdropName);
    return true;
}

void ModalLayer::onEnter() {
    log("ModalLayer:: Dialog on enter");
    Layer::onEnter();
    // A finger that went down on what now lies below, or above, is no tap on what it rests on now.
    Director::instance().cancelTouch();
    runAfter(kReadyDelay, [this] { ready_ = true; });
}

void ModalLayer::onExit() {
    log("ModalLayer:: Dialog on exit");
    Director::instance().cancelTouch();
    Layer::onExit();
}

bool ModalLayer::onTouchBegan(const Touch&) {
    log("ModalLayer::onTouchBegan");
    return false;
}

void ModalLayer::onTouchMoved(const Touch&) { log("ModalLayer::onTouchMoved"); }

void ModalLayer::onTouchCancelled(const Touch&) { log("ModalLayer::onTouchCancelled"); }

void ModalLayer::show() {
    const Scene* scene = Director::instance().runningScene();
    const Node* screen = scene ? scene->findChildByTag(1) : nullptr;
    // The holder shares ownership of the dialog through the RefPtr. If the scene, the screen or
    // the holder is missing, the dialog is not added.
    if (Node* holder = screen ? screen->findChildByTag(88) : nullptr) holder->addChild(RefPtr(this));
}

void ModalLayer::showPriority() {
    log("ModalLayer::showPriority");
    Scene* scene = Director::instance().runningScene();
    if (!scene) return log("シーンなし");
    if (!modals()) scene->addChild(Node::create()).setName(kStackName);
    log("シーン有り");
    notifications::post(notice::kCharacterAnimePause);
    modals()->addChild(RefPtr(this));
}

void ModalLayer::hide() {
    if (const Node* stack = modals()) {
        log("モーダルの数:%d", stack->childCount());
        // Counted before the removal, so 1 means that this dialog is the last. With two open the
        // count is 2 and the cats stay paused.
        if (stack->childCount() <= 1) notifications::post(notice::kCharacterAnimeResume);
    }
    // Comes last, because the parent may hold the last reference to this dialog.
    removeFromParent();
}

void ModalLayer::hide(const char* notice) {
    hide();
    // Touches no member, since the dialog may be gone after hide().
    notifications::post(notice);
}
