/*
 * Fills in a far advanced save and drives the game frame by frame. The constructor only prepares
 * the data; start then shows a stage, and the other methods move on from there. All of them go
 * through runFrame, where an error logged earlier comes out as an exception.
 */
#include "bench/Game.h"

#include "Classes/dialogs/shop/ItemCategory.h"
#include "Classes/scenes/MainScene.h"
#include "engine/base/Log.h"

using namespace engine;
using namespace common;

namespace bench {

Game::Game() {
    setLogListener([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    data.setDebugWeek(kTuesday);
    for (int id = 1; id <= kLastCatId; ++id) unlockCat(id);
    for (int stageNo = 1; stageNo <= kStageCount; ++stageNo) {
        for (int categoryNo = 1; categoryNo <= ItemCategory::countOf(stageNo); ++categoryNo) {
            const ItemCategory category = ItemCategory::of(stageNo, categoryNo);
            for (int itemNo = 1; itemNo <= category.itemCount(); ++itemNo)
                data.setInteriorItem(stageNo, category.key(), itemNo, true);
            // Items are numbered from 1, so the count is also the number of the last one.
            data.setInteriorItemSettingNo(stageNo, category.key(), category.itemCount());
        }
    }
}

void Game::start(int stageNo) {
    startGame(stageNo);
    runFrame();
}

void Game::walkTo(int stageNo) {
    data.setLastBonusTime();
    Director::instance().replaceScene(MainScene::createScene(stageNo, {}, kFromMainScene));
    runFrame();
}

void Game::runFrame() {
    host.stepFrames(1);
    host.draw();
    if (!errors.empty()) throw std::runtime_error(errors.front());
}

void Game::rest() {
    // Runs one frame more than kQuietFrames, so that the quiet spell has passed in full.
    for (int frame = 0; frame <= textures::kQuietFrames; ++frame) runFrame();
}

void Game::closeDialogs() {
    player.dismissDialogs();
    runFrame();
}

}  // namespace bench
