/*
 * Exercises the controls laid over the main stages: arrows, balances, badge, buttons and the two
 * countdowns. The tests change saved data or move the simulated clock, let a tick or a posted
 * notification refresh the display, and then read what is visible. The countdown tests expect
 * exact seconds, so they call startOnTheSecond before they count ticks.
 */
#include "Classes/characters/MainCharaButton.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/MenuDialog.h"
#include "Classes/dialogs/general/ShareDialog.h"
#include "Classes/scenes/Main1.h"
#include "Classes/scenes/Main2.h"
#include "Classes/scenes/Main3.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;

namespace {

class StatusLayer : public GameTest {
protected:
    /// The seconds on a countdown's panel; -1 while it is hidden.
    int countdown(std::string_view panel) const {
        // Hidden needs a value of its own, because 0 is a number the panel really shows.
        if (!player.sees(panel)) return -1;
        int seconds = 0;
        for (const std::string& frame : player.picturesOn(player.find(panel))) {
            // Takes the digit after the last underscore of each picture's name, from left to
            // right: frames ending in _6 and _0 give 6, then 6 * 10 + 0 = 60.
            seconds = seconds * 10 + std::stoi(frame.substr(frame.rfind('_') + 1));
        }
        return seconds;
    }
    int bonusCountdown() const { return countdown("imgBonusCountDown"); }
    int doublingCountdown() const { return countdown("imgTapBonusCountDown"); }

    /// Lets the next tick find that many seconds left to the bonus game.
    void tickWithBonusIn(int seconds) {
        // The extra second makes up for the wait below. With the clock at 1000 and 5 seconds
        // wanted, the bonus falls due at 1006, and the tick at 1001 finds 5 left.
        saved::kLastBonusTime.set(Common::getNowTime() + 1 + seconds - kBonusIntervalSeconds);
        player.wait(1s);
    }
    /// Starts the game so that each second of the clock has one tick at its end.
    void startOnTheSecond() {
        startGame();
        host.setTime(Common::getNowTime());
        // Keeps the ticks away from the moment the clock's second changes, where a tick could read
        // either value and the exact counts would waver.
        host.skipTime(0.5s);
    }
};

TEST_F(StatusLayer, ArrowsWalkRoundTheThreeStagesAndTheLastIsRemembered) {
    startGame();
    const std::string subStageFrame = player.picturesOn(player.find("imgs")).at(0);
    // Left from the first stage wraps round to the third, and right from there leads back to the
    // first.
    player.walk("btnLeft");
    EXPECT_TRUE(player.sees<Main3>());
    player.walk("btnRight");
    EXPECT_TRUE(player.sees<Main1>());
    player.walk("btnRight");
    EXPECT_TRUE(player.sees<Main2>());
    // Leaving a stage must also unload its pictures; this one was noted while the first stage was
    // showing.
    EXPECT_FALSE(frames::contains(subStageFrame));
    player.relaunch();
    EXPECT_TRUE(player.sees<Main2>());
}

TEST_F(StatusLayer, ShowsTheBalancesAndTheBadge) {
    data.setMoney(1234567);
    startGame();
    EXPECT_EQ(player.reads("textMoney"), "1,234,567");
    EXPECT_FALSE(player.sees("imgBatch"));
    data.setReadedPicBook(1, "open", kPicBookNew);
    // The badge is refreshed by this notification, not by the change to the saved data alone.
    notifications::post(notice::kShowMenuBadge);
    EXPECT_TRUE(player.sees("imgBatch"));
}

TEST_F(StatusLayer, BalancesOfTenDigitsKeepClearOfTheirButterflies) {
    // The horizontal gap on screen between the label's left edge and x = 66 in its parent. Zero or
    // more means that the digits keep clear of the butterfly.
    const auto leftOfDigits = [&](const char* digits) {
        const Node& label = player.find(digits);
        return label.toWorld().apply({0, 0}).x - label.parent()->toWorld().apply({66, 0}).x;
    };
    startGame();
    const float shortScale = player.find("textMoney").scaleX();
    data.setMoney(1234567890);
    data.setPoint(1234567890);
    notifications::post(notice::kPointUpdate);
    for (const char* digits : {"textMoney", "textPoint"}) {
        EXPECT_EQ(player.reads(digits), "1,234,567,890");
        EXPECT_GE(leftOfDigits(digits), 0) << digits;
    }
    host.saveScreen("MainUILayer-rich");
    data.setMoney(12);
    notifications::post(notice::kPointUpdate);
    // Any shrinking for the long number has to be undone once the balance is short again.
    EXPECT_EQ(player.find("textMoney").scaleX(), shortScale);
}

TEST_F(StatusLayer, OtherAppsAreOfferedOnlyWhenTheConfigurationAllows) {
    for (const auto& [reply, offered] : {std::pair{adConfiguration, true},
                                         {R"({"status": 201, "release_status": "1"})", false},
                                         {"", false}}) {
        // Set before startGame so that this start already receives the reply under test.
        adConfiguration = reply;
        startGame();
        EXPECT_EQ(player.sees("btnAppBonus"), offered) << reply;
        EXPECT_FALSE(player.sees("btnDebug"));
    }
}

TEST_F(StatusLayer, ScreenshotHidesTheControlsAndThePawsUntilItIsSaved) {
    startGame();
    const auto controlsSeen = [&] {
        // Adds up three yes-or-no answers: 3 means that all are visible, 0 that none is.
        return player.sees("btnMenu") + player.sees("imgZoomButtonBg") + player.sees<MainCharaButton>();
    };
    // Told after the stage's own observer, once it has hidden what the picture leaves out.
    const int observer = 0;
    // Stays empty if the notification is not posted, and an empty optional does not equal 0, so
    // the check below would fail.
    std::optional<int> seenAtStart;
    notifications::addObserver(&observer, notice::kScreenShotStart,
                               [&](Ref*) { seenAtStart = controlsSeen(); });
    player.tap("btnShare");
    EXPECT_TRUE(player.sees<ShareDialog>());
    player.waitUntil([&] { return player.sees("imgCapture"); }, 1s);
    // The observer refers to local variables, so it has to go before they do.
    notifications::removeObservers(&observer);
    EXPECT_EQ(seenAtStart, 0);
    EXPECT_EQ(controlsSeen(), 3);
}

TEST_F(StatusLayer, TutorialLeavesOnlyTheMenuAndOnlyAtItsSteps) {
    startWithoutButterflies();
    // Held by reference, so that later reads see the running count of advances.
    const int& advances = pretendTutorialAt(tutorial::kFirstStep);
    for (const char* button : {"btnMenu", "btnShare", "btnAppBonus", "btnFlyer", "subStageButton3"})
        player.tap(button);
    // Makes the bonus game due now; the tutorial must keep it from opening.
    tickWithBonusIn(0);
    EXPECT_EQ(ModalLayer::modals(), nullptr);
    EXPECT_TRUE(player.sees("foodStatus/sub1"));

    for (const int step :
         {tutorial::kOpenMenuForBook, tutorial::kOpenMenuForShop, tutorial::kOpenMenuForMakeover}) {
        saved::kTutorialNo.set(step);
        player.tap("btnMenu");
        player.find<MenuDialog>().hide();
    }
    // One advance for each of the three menu steps, which also proves that the taps at the first
    // step added none.
    EXPECT_EQ(advances, 3);

    player.relaunch();
    EXPECT_FALSE(scene().butterflyLayer->isVisible());
    EXPECT_FALSE(player.find<Button>("btnRight").isEnabled());
}

TEST_F(StatusLayer, BonusCountdownShowsItsLastMinute) {
    startOnTheSecond();
    // 61 and 60 lie on either side of the point where the panel appears.
    for (const auto& [left, shown] : {std::pair{61, -1}, {60, 60}, {9, 9}, {0, 0}}) {
        tickWithBonusIn(left);
        EXPECT_EQ(bonusCountdown(), shown);
    }
    // The full interval has already begun again while the panel still shows 0; the next tick hides
    // it.
    EXPECT_EQ(data.getBonusRemainingTime(), kBonusIntervalSeconds);
    player.wait(1s);
    EXPECT_EQ(bonusCountdown(), -1);
}

TEST_F(StatusLayer, DoublingTakesThePlaceOfTheBonusCountdownAndPutsItOff) {
    startOnTheSecond();
    tickWithBonusIn(5);
    saved::kMovieInsentiveTapDouble.set(Common::getNowTime() + 60);
    // Twice the 5 seconds that the bonus had left, so without the doubling it would have come due
    // during this wait.
    player.wait(10s);
    EXPECT_EQ(doublingCountdown(), 50);
    EXPECT_EQ(bonusCountdown(), -1);
    host.saveScreen("MainUILayer-doubling");

    player.wait(50s);
    EXPECT_EQ(doublingCountdown(), -1);
    // The bonus has 80 s left once the doubling ends, so 20 s later its countdown appears at 60.
    EXPECT_EQ(data.getBonusRemainingTime(), 80);
    EXPECT_EQ(ModalLayer::modals(), nullptr);
    player.wait(20s);
    EXPECT_EQ(bonusCountdown(), 60);
}

TEST_F(StatusLayer, ADoublingSavedByAClockThatWasAheadLastsAMinuteAtMost) {
    saved::kMovieInsentiveTapDouble.set(Common::getNowTime() + 3 * 3600);
    startOnTheSecond();
    // A butterfly in front of the paw could catch the tap instead.
    scene().butterflyLayer->setVisible(false);
    // Returns how much one tap counts: 2 while doubling lasts, 1 afterwards.
    const auto tapPaw = [&] {
        const int before = data.getNeedTapCount(1);
        player.tap(*player.findPaw(1));
        return data.getNeedTapCount(1) - before;
    };
    player.wait(1s);
    EXPECT_THAT(doublingCountdown(), testing::AllOf(testing::Ge(59), testing::Le(60)));
    EXPECT_EQ(tapPaw(), 2);

    player.wait(60s);
    EXPECT_EQ(doublingCountdown(), -1);
    EXPECT_EQ(tapPaw(), 1);
    // The bonus must not have been put off by the three hours in the saved time, only by the
    // shortened doubling.
    player.wait(20s);
    EXPECT_NE(bonusCountdown(), -1);
}

}  // namespace
