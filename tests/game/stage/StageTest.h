#pragma once

#include "Classes/common/Notices.h"
#include "Classes/scenes/MainScene.h"
#include "engine/scene/Notifications.h"
#include "tests/game/GameTest.h"

/// The game with what the tests of the play scene share.
class StageTest : public GameTest {
protected:
    static MainScene& scene() { return *MainScene::running(); }

    void unlockCatsOf(int stageNo) {
        for (int index = 0; index < common::kCatsPerStage; ++index)
            unlockCat(common::firstCatOfStage(stageNo) + index);
    }

    /// Starts the game on a stage where no butterfly gets in the way of a tap for ten seconds.
    void startWithoutButterflies(int stageNo = 1) {
        host.quit();
        host.boot();
        data.setCustomerRemainingCount(stageNo, 0);
        data.setCustomerTouchedTime(stageNo, common::Common::getNowTime() + 60);
        startGame(stageNo);
    }

    /// Places an item on the stage that is shown, as the makeover does.
    void place(std::string_view category, int itemNo) {
        data.setInteriorItemSettingNo(scene().stageNo, category, itemNo);
        engine::notifications::post(notice::kUpdateInteriorItem);
    }

    /// Taps "btnLeft" or "btnRight" and waits for the next stage.
    void walk(std::string_view button) {
        const int from = scene().stageNo;
        player.tap(button);
        player.waitUntil([from] { return MainScene::running() && scene().stageNo != from; });
    }

    /// Jumps to a moment and waits for the stage's next refresh, with no bonus game in between.
    void refreshAt(std::int64_t time) {
        host.setTime(time);
        data.setLastBonusTime();
        player.wait(30s);
    }

    const std::string& pictureOf(std::string_view path) const {
        return player.find<engine::Sprite>(path).picture();
    }
};
