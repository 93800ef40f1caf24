/*
 * Plays the game by tapping named nodes and waiting for a condition, so that a test need not know
 * how long a scene change takes. Starting over runs in a fixed order: quit, let time pass, launch,
 * finish the requests, wait for the play scene.
 */
#include "tests/game/GamePlayer.h"

#include "Classes/Ext/NativeCallbacks.h"
#include "Classes/characters/MainCharaButton.h"
#include "Classes/common/ModalLayer.h"
#include "Classes/common/ProcessState.h"
#include "Classes/scenes/GameApp.h"
#include "Classes/scenes/MainScene.h"

using namespace engine;
using namespace common;

void GamePlayer::launch() {
    host_.launch([] {
        // A relaunch happens within the same process, so state left by the previous run is cleared
        // before the new GameApp exists.
        resetProcessState();
        return std::make_unique<GameApp>();
    });
}

void GamePlayer::relaunchAfter(support::Seconds time) {
    host_.quit();
    host_.skipTime(time);
    launch();
    host_.finishRequests();
    waitForPlayScene();
}

void GamePlayer::waitForPlayScene() {
    waitUntil([] { return MainScene::running() != nullptr; });
}

void GamePlayer::walk(std::string_view arrow) {
    const StageNo from = MainScene::running()->stageNo;
    tap(arrow);
    // No scene may be running while the stages change, so null counts as "not there yet".
    waitUntil([from] { return MainScene::running() && MainScene::running()->stageNo != from; });
    look();
}

void GamePlayer::openFromMenu(std::string_view button) {
    tap("btnMenu");
    look();
    tap(button);
    look();
}

void GamePlayer::confirm() {
    wait(0.25s);
    // The centre button is preferred where there is one; otherwise the left button is the yes.
    tap(sees("buttons/btnCenter") ? "buttons/btnCenter" : "buttons/btnLeft");
}

std::vector<std::string> GamePlayer::dialogs() const {
    std::vector<std::string> names;
    for (const ModalLayer* dialog : all<ModalLayer>()) names.push_back(nameOf(typeid(*dialog)));
    return names;
}

void GamePlayer::dismissDialogs() {
    for (ModalLayer* dialog : all<ModalLayer>()) dialog->hide();
}

MainCharaButton* GamePlayer::findPaw(int id) const {
    const auto paws = all<MainCharaButton>();
    const auto paw = std::ranges::find(paws, id, &Node::tag);
    return paw == paws.end() ? nullptr : *paw;
}

int GamePlayer::litLamps(std::string_view path) const {
    return static_cast<int>(std::ranges::count(picturesOn(find(path)), "jouhou_on.png"));
}

void GamePlayer::watchVideo() {
    Ext::movieStartPlaying();
    Ext::movieFinishedPlaying();
    Ext::movieAdClose();
}
