/*
 * Tests the life of the play scene: how many butterflies wait at the start, when more come, what a
 * catch and a video pay, and whether the scene starts from any save. The rule for the first
 * butterflies is checked alone on plain numbers, then on the running game by moving saved times
 * and the clock. Catches go through catchButterfly, which returns only once the scene's count has
 * fallen, so the waits after it start from a settled number.
 */
#include "Classes/characters/Butterfly.h"
#include "Classes/characters/ZoomDialog.h"
#include "Classes/dialogs/bonus/GoldButterflyDialog.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/scenes/ButterflyVisits.h"
#include "Classes/scenes/ZoomScene.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;

namespace {

class PlayScene : public GameTest {
protected:
    // Catches exactly one butterfly. From each it goes down along the first children and taps the
    // first picture within reach; if none can be reached, waitUntil tries again later. The count
    // is read before the tap because it falls only some time after it.
    void catchButterfly() {
        const int before = scene().getCustomerCount();
        player.waitUntil([&] {
            // One may be passing behind a button just now.
            for (Butterfly* butterfly : player.all<Butterfly>()) {
                for (Node* picture = butterfly; picture->childCount() > 0;) {
                    picture = picture->children().front().get();
                    if (!player.canReach(*picture)) continue;
                    player.tap(*picture);
                    return true;
                }
            }
            return false;
        });
        player.waitUntil([&] { return scene().getCustomerCount() < before; }, 2s);
    }
};

TEST(FirstButterflies, CameSinceTheLastCatchOrWereLeftBehind) {
    // Called with 10 and 5, the rule gives the larger of the visits due and those left behind,
    // held between 0 and 5. 25 seconds make two visits with 5 seconds to the third, while 5
    // seconds with 3 left behind keep 3. The rows with four billion go beyond 32 bits both ways.
    const struct {
        std::int64_t sinceCatch;
        int leftBehind, count;
        float nextVisit;
    } cases[] = {{0, 0, 0, 10},
                 {25, 0, 2, 5},
                 {30, 0, 3, 10},
                 {5, 3, 3, 10},
                 {25, 2, 2, 5},
                 {0, 99, 5, 10},
                 {4'000'000'000, 0, 5, 10},
                 {-4'000'000'000, -1, 0, 10}};
    for (const auto& expected : cases) {
        const FirstButterflies first = firstButterflies(expected.sinceCatch, expected.leftBehind, 10, 5);
        EXPECT_EQ(first.count, expected.count) << expected.sinceCatch;
        EXPECT_EQ(first.nextVisit, expected.nextVisit) << expected.sinceCatch;
    }
}

TEST_F(PlayScene, FullScreenRefillsOnlyAfterTheSecondCatchAndNeverOverflows) {
    startGame();
    ASSERT_EQ(scene().getCustomerCount(), 5);
    catchButterfly();
    // Longer than one visit takes, yet the count stays at 4: the first catch from a full screen
    // brings no newcomer.
    player.wait(15s);
    EXPECT_EQ(scene().getCustomerCount(), 4);

    catchButterfly();
    player.wait(10s);
    // The second catch left 3, and one visit in ten seconds makes it 4. The 30 seconds after that
    // would have room for three more, but the count stops at 5.
    EXPECT_EQ(scene().getCustomerCount(), 4);
    player.wait(30s);
    EXPECT_EQ(scene().getCustomerCount(), 5);
    // A catch pays either money or a point, so only the sum for two catches is certain.
    EXPECT_EQ(std::stoi(player.reads("textMoney")) + std::stoi(player.reads("textPoint")), 2);
}

TEST_F(PlayScene, OnePendingVisitComesAndTheStageKeepsItsButterflies) {
    // 21 seconds hold two whole visits of ten; the third is under way and comes during the wait,
    // and no fourth follows it.
    data.setCustomerTouchedTime(1, Common::getNowTime() - 21);
    startGame();
    EXPECT_EQ(scene().getCustomerCount(), 2);
    player.wait(30s);
    EXPECT_EQ(scene().getCustomerCount(), 3);

    // Moves the last catch to now, so that on the way back the three left behind count, not time
    // that has passed.
    data.setNowCustomerTouchedTime(1);
    player.walk("btnRight");
    player.walk("btnLeft");
    EXPECT_EQ(scene().getCustomerCount(), 3);
}

TEST_F(PlayScene, TuesdayBringsTwiceTheButterfliesTwiceAsFast) {
    host.setTime(timeOf(2026, 12, 22));
    startGame();
    EXPECT_EQ(scene().getCustomerCount(), 10);
    catchButterfly();
    catchButterfly();
    player.wait(10s);
    // Two catches leave 8, and ten seconds bring both back, so a visit takes five seconds here
    // instead of ten.
    EXPECT_EQ(scene().getCustomerCount(), 10);
}

TEST_F(PlayScene, IncentiveIsPointsAtOnceOrTheDoublingTwoSecondsLater) {
    startGame();
    scene().movieInsentiveCallback();
    EXPECT_EQ(player.reads("textPoint"), "10");
    player.wait(1.9s);
    EXPECT_FALSE(player.sees<GoldButterflyDialog>());
    player.wait(0.2s);
    player.tap("btnClose");

    saved::kMovieCharacterInsentiveType.set(kTapIncentive);
    scene().movieInsentiveCallback();
    player.wait(2.1s);
    player.confirm();
    player.wait(1s);
    EXPECT_TRUE(player.sees("imgTapBonusCountDown"));
    // Still the 10 from the first incentive, so the doubling paid no points on top.
    EXPECT_EQ(data.getPoint(), 10);
}

TEST_F(PlayScene, StartsWhateverTheSaveAndTheClockSay) {
    // Stages -7 and 4 do not exist; validStage tells which stage must open in their place, and the
    // save is filled for that one.
    for (const int stageNo : {-7, 2, 3, 4}) {
        for (const int nonsense : {std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()}) {
            const int stage = validStage(stageNo);
            unlockCat(firstCatOfStage(stage));
            for (const char* category : {"wall", "house", "table"})
                data.setInteriorItemSettingNo(stage, category, nonsense);
            data.setSubLayerNo(stage, nonsense);
            data.setCustomerRemainingCount(stage, nonsense);
            data.setCustomerTouchedTime(stage, nonsense);
            for (const int id : {31, 32}) data.setCharacterMovieCount(id, nonsense);
            saved::kMovieInsentiveTapDouble.set(nonsense);
            // The clock is set far from the saved times on purpose: in 1970 the largest number
            // lies decades ahead, in 2100 the others lie far behind.
            host.setTime(nonsense > 0 ? timeOf(1970, 1, 1) : timeOf(2100, 1, 1));

            startGame(stageNo);
            player.wait(2s);
            EXPECT_EQ(scene().stageNo, stage);
            // An item number that no category has must fall back to the picture of item 1.
            EXPECT_THAT(player.pictureOf(stage == 3 ? "imgHouse" : "imgMainWall"),
                        testing::EndsWith("_1.png"));
        }
    }
}

TEST_F(PlayScene, CloseUpAlsoRunsAsASceneOfItsOwn) {
    unlockCat(1);
    startGame();
    Director::instance().replaceScene(ZoomScene::createScene(1));
    player.wait(0.5s);
    EXPECT_TRUE(player.sees<ZoomDialog>());
    EXPECT_TRUE(player.seesText(nameOfCat(1)));

    ZoomScene::touchButton(player.find<Button>("btnMenu"));
    EXPECT_EQ(player.find<CommonDialog>().key(), message::kTest);
}

}  // namespace
