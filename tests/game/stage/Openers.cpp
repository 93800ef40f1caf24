/*
 * Checks what comes up by itself when the play scene opens or runs on: bonus games, the flyer,
 * notices of cats that left, and the feeding lesson. Each test prepares the save, starts or
 * relaunches the game, and looks for dialogs by their type. Dialogs are hidden in the order they
 * appear, since one left open changes what may come next.
 */
#include "Classes/characters/MainCharaButton.h"
#include "Classes/dialogs/bonus/QuizDialog.h"
#include "Classes/dialogs/bonus/ScratchDialog.h"
#include "Classes/dialogs/bonus/SlotLayer.h"
#include "Classes/dialogs/general/AppBonusDialog.h"
#include "Classes/dialogs/general/FlyerDialog.h"
#include "Classes/dialogs/general/LeavingHomeDialog.h"
#include "Classes/dialogs/general/LeavingHomeTutorialDialog.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;

namespace {

using PlaySceneOpens = GameTest;

TEST_F(PlaySceneOpens, OneOfThreeBonusGamesEveryTwoMinutesButNeverASecond) {
    startGame();
    const auto waitOutCountdown = [&](int chance) {
        host.fixChance(chance);
        host.skipTime(2min);
        player.wait(1s);
    };
    // The fixed chance picks the game: 0 the slot, 1 the quiz, 2 the scratch card. The first two
    // are hidden so that the next can come; the scratch card stays open for the checks below.
    waitOutCountdown(0);
    player.find<SlotLayer>().hide();
    waitOutCountdown(1);
    player.find<QuizDialog>().hide();
    waitOutCountdown(2);
    EXPECT_TRUE(player.sees<ScratchDialog>());

    host.skipTime(90s);
    player.wait(1s);
    EXPECT_FALSE(player.sees("imgBonusCountDown"));
    waitOutCountdown(0);
    // With the scratch card still open, another two minutes add no second layer. More than 115 of
    // the 120 seconds remain, so the countdown has begun anew.
    EXPECT_EQ(ModalLayer::modals()->childCount(), 1);
    EXPECT_GT(data.getBonusRemainingTime(), 115);
}

TEST_F(PlaySceneOpens, TheFlyerOnAColdStartAndFromTheWallButNotOnAWalk) {
    skipIntroductions();
    data.setCanShowTodayFlyer(true);
    data.setNowCustomerTouchedTime(1);
    player.relaunch();
    player.find<FlyerDialog>().hide();
    player.tap("btnFlyer");
    player.find<FlyerDialog>().hide();
    player.walk("btnRight");
    EXPECT_FALSE(player.sees<FlyerDialog>());
    player.tap("btnAppBonus");
    EXPECT_TRUE(player.sees<AppBonusDialog>());
}

TEST_F(PlaySceneOpens, ANoticeAboveTheFlyerForEachCatThatLeftAnyStage) {
    unlockCat(1);
    unlockCat(11);
    startGame();
    player.relaunchAfter(20 * 24h);
    EXPECT_EQ(player.all<LeavingHomeDialog>().size(), 2u);
    // Cat 11 lives on the second stage, yet its notice comes on the first.
    for (const int id : {1, 11}) EXPECT_TRUE(player.seesText(nameOfCat(id))) << id;
    // The first child lies lowest, so the flyer is under both notices.
    EXPECT_EQ(ModalLayer::modals()->children().front().get(), &player.find<FlyerDialog>());
    EXPECT_EQ(player.all<MainCharaButton>().size(), kCatsPerStage);
}

TEST_F(PlaySceneOpens, TheNoticeOfACatThatLeftWhileTheColdStartWalkedAndThenLayLongInTheBackground) {
    unlockCat(1);
    startGame();
    host.quit();
    host.skipTime(20 * 24h);
    player.launch();
    player.wait(0.5s);
    // Both conditions carry the test: the cat is already marked as gone while no play scene runs
    // yet, so the notice has to outlast the rest of the start and 900 seconds away.
    ASSERT_FALSE(MainScene::running());
    ASSERT_TRUE(data.isLeavingHome(1));

    player.goAwayFor(900s);
    player.waitForPlayScene();
    EXPECT_EQ(player.all<LeavingHomeDialog>().size(), 1u);
    EXPECT_TRUE(player.seesText(nameOfCat(1)));
}

TEST_F(PlaySceneOpens, TheFeedingLessonAtTheFirstHungryCatOnly) {
    for (const int id : {1, 11}) {
        unlockCat(id);
        // Half a day of food makes both cats hungry, one on each stage, so the second stage would
        // have its own reason for the lesson if the first had not used it up.
        feed(id, 0.5f);
    }
    skipIntroductions();
    saved::kTutorialFoodCareEnd.set(false);
    player.relaunch();
    player.find<LeavingHomeTutorialDialog>().hide();
    EXPECT_FALSE(player.sees<LeavingHomeTutorialDialog>());
    player.walk("btnRight");
    EXPECT_TRUE(player.sees("hunger11"));
    EXPECT_FALSE(player.sees<LeavingHomeTutorialDialog>());
}

}  // namespace
