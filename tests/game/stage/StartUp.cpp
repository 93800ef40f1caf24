/*
 * Launches the game on a simulated host and checks what start-up and a return from the background
 * do with saved progress, elapsed time, room data and sound. The tests first store data, then
 * launch or come back, let simulated time pass, and read the outcome from the saved data, the
 * running scene and the log lines. The room tests also rewrite a data file that the game loads, so
 * they hold a copy of it and put it back.
 */
#include "Classes/characters/MainCharaButton.h"
#include "Classes/common/Sounds.h"
#include "Classes/scenes/MainScene.h"
#include "engine/base/Error.h"
#include "tests/game/common/ServiceTest.h"

using namespace engine;
using namespace common;

namespace {

using StartUp = ServiceTest;

TEST_F(StartUp, CatWalksForTwoSecondsThenTheSavedStageOpens) {
    skipIntroductions();
    data.setMainStageType(3);
    player.launch();
    host.finishRequests();
    // The waits of 1.9 s and 0.2 s add up to 2.1 s, so the checks fall just before and just after
    // the two-second mark.
    player.wait(1.9s);
    EXPECT_EQ(player.pictureOf("imgCharaBase"), "walk04.png");
    EXPECT_EQ(logged("バナー読み込み"), 2)
        << "once by the loading screen, once when the configuration arrived";
    host.saveScreen("LoadingScene");

    player.wait(0.2s);
    ASSERT_TRUE(MainScene::running());
    EXPECT_EQ(scene().stageNo, 3);
}

TEST_F(StartUp, UnfinishedTutorialStartsOverWithItsCatAtHomeButAFinishedOneIsLeftAlone) {
    // The same progress is stored before both launches, so the different results come from how the
    // game is started.
    const auto playHalfway = [&] {
        unlockCat(1);
        data.setTutorialNo(40);
        data.setMoney(300);
        data.setPoint(7);
        data.setInteriorItem(1, "kotatsu", 7, true);
        data.setInteriorItemSettingNo(1, "kotatsu", 7);
    };
    playHalfway();
    data.setIsLeavingHome(1, true);
    data.setMainStageType(2);
    player.relaunchAfter(24h * 9);
    EXPECT_EQ(MainScene::running()->stageNo, 1);
    EXPECT_EQ(data.getTutorialNo(), 0);
    EXPECT_EQ(data.getNeedTapCount(1), 0);
    EXPECT_FALSE(data.isLeavingHome(1));
    EXPECT_EQ(data.getMoney(), 0);
    // The reset is partial: money drops to 0 and the bought item is gone, but the 7 points stay.
    EXPECT_EQ(data.getPoint(), 7);
    EXPECT_FALSE(data.hasInteriorItem(1, "kotatsu", 7));
    EXPECT_EQ(data.getInteriorItemSettingNo(1, "kotatsu"), 1);

    playHalfway();
    startGame();
    EXPECT_EQ(data.getMoney(), 300);
    EXPECT_EQ(data.getInteriorItemSettingNo(1, "kotatsu"), 7);
}

TEST_F(StartUp, TimeAwayRestartsTheBonusFrom120SecondsAndRebuildsTheSceneFrom900) {
    // Each limit is tested one second below and exactly on it. The last row shows that an
    // unfinished tutorial prevents the rebuild even at 900 s, though the bonus still restarts.
    const struct {
        int away;
        bool tutorialOver, restartsBonus, rebuilds;
    } cases[] = {{119, true, false, false},
                 {120, true, true, false},
                 {899, true, true, false},
                 {900, true, true, true},
                 {900, false, true, false}};
    for (const auto& [away, tutorialOver, restartsBonus, rebuilds] : cases) {
        startGame();
        saved::kTutorialEnd.set(tutorialOver);
        const Time bonusTime = data.getLastBonusTime();
        // Drops the lines logged by startGame, because the checks below count exactly one.
        logLines.clear();
        player.goAwayFor(std::chrono::seconds(away));
        EXPECT_EQ(data.getLastBonusTime() != bonusTime, restartsBonus) << away;
        EXPECT_EQ(logged("MainScene::onExit") == 1, rebuilds) << away;
        EXPECT_EQ(logged("家出チェック!!!") == 1, rebuilds) << away;
    }
}

class RoomOfTheirOwn : public ServiceTest {
protected:
    /// Launches with the room data's stage 1 replaced by `room`.
    void launchWith(const RoomInfo& room) {
        ValueMap rooms = shipped;
        rooms.set("1", room);
        // The table is replaced and the search paths are added on the freshly booted host, before
        // the launch that needs both.
        host.quit();
        host.boot();
        onlyTable(file, rooms);
        for (const char* rest : {MOSSBELL_BAKED_DIR "/assets", MOSSBELL_BAKED_DIR "/assets/res"})
            files::addSearchPath(rest);
        player.launch();
    }
    void TearDown() override { writeValueMap(shipped, files::resolve(file)); }  // Quitting reads it too.

    const std::string file = "infos/Room.plist";
    // Must be declared after file, since members are initialised in that order and this one reads
    // the path.
    const ValueMap shipped = readValueMap(file);
};

TEST_F(RoomOfTheirOwn, StopsAtARoomThatLacksAnEntryAndNamesFileAndKey) {
    for (const std::string key : {"characters", "main", "subs"}) {
        RoomInfo room;
        for (const auto& [name, value] : shipped.at(1).asMap()) {
            if (name != key) room.set(name, value);
        }
        launchWith(room);
        EXPECT_THAT([&] { player.wait(3s); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::HasSubstr(file), testing::HasSubstr('"' + key + '"'))));
        // Restored inside the loop because the next launchWith begins by quitting, which reads the
        // file.
        writeValueMap(shipped, files::resolve(file));
    }
}

TEST_F(RoomOfTheirOwn, PassesOverACatThatHasNoPlaceOnTheStage) {
    RoomInfo room = shipped.at(1).asMap();
    ValueVector cats = room.at("characters").asVector();
    // Borrows a cat from stage 4; the button count below must stay the same despite the extra
    // entry.
    cats.push_back(shipped.at(4).asMap().at("characters").asVector().at(0));
    room.set("characters", cats);
    launchWith(room);
    player.wait(3s);
    ASSERT_NE(MainScene::running(), nullptr);
    EXPECT_EQ(player.all<MainCharaButton>().size(), kCatsPerStage);
}

TEST_F(StartUp, BackgroundSilencesTheGameUntilItComesBack) {
    startGame();
    scene().playStageMusic();
    const int bell = Sounds::playSE("se_horror_denwa_bell", true);
    host.application().enterBackground();
    EXPECT_FALSE(Sounds::isPlayBgm());
    // Only the music comes back; the bell that was ringing stays silent.
    host.application().enterForeground();
    EXPECT_TRUE(Sounds::isPlayBgm());
    EXPECT_FALSE(Sounds::isPlaying(bell));
}

}  // namespace
