/*
 * Taps the paws that stand in for absent cats and follows the number on them down to the cat's
 * arrival. A locked cat 1 takes 15 taps and one that went hungry takes 50, while Saturdays and a
 * watched video raise what a tap is worth. The helpers read the picture on the paw, whereas the
 * saved count runs the other way, up from 0.
 */
#include "tests/game/characters/CatTest.h"

using namespace engine;
using namespace common;

namespace {

class PawCounter : public CatTest {
protected:
    void tapPaw(int id, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The paw is looked up again for each tap, since the tap that completes the count
            // removes it.
            ASSERT_TRUE(player.findPaw(id)) << "gone after " << i << " taps";
            player.tap(*player.findPaw(id));
        }
    }
    std::string digitsOf(int id) const {
        std::string digits;
        for (const std::string& frame : player.picturesOn(*player.findPaw(id)->children().front())) {
            // The digit is the character before the first dot, so a frame name ending in "5.png"
            // yields 5.
            digits += frame[frame.find('.') - 1];
        }
        return digits;
    }
    bool isHome(int id) const {
        return findCat(id, CharaViewType::Stage) && findCat(id, CharaViewType::SubStage) &&
               !player.findPaw(id);
    }
};

TEST_F(PawCounter, CountsDownAndUnlocksTheCatForGood) {
    play(1);
    EXPECT_EQ(digitsOf(1), "15");
    tapPaw(1, 5);
    EXPECT_EQ(digitsOf(1), "10");
    tapPaw(1, 9);
    EXPECT_EQ(digitsOf(1), "1");
    EXPECT_FALSE(player.sees<Character>());
    EXPECT_FALSE(player.sees("imgBatch"));

    tapPaw(1);
    EXPECT_TRUE(isHome(1));
    EXPECT_EQ(heard(sound::kPawTap), 15);
    EXPECT_EQ(player.countPictures("care/sub_esa_on.png"), 2);
    EXPECT_EQ(data.getCharacterOpenTime(1), Common::getNowTime());
    EXPECT_TRUE(data.unReadedPicBook(1, "open"));
    EXPECT_TRUE(player.sees("imgBatch"));

    player.relaunch();
    EXPECT_TRUE(isHome(1));
}

TEST_F(PawCounter, ShowsItsCatsSubStage) {
    play(1, {7});
    EXPECT_FALSE(findCat(7, CharaViewType::SubStage));
    // Cats 7 and 9 share a sub stage, so tapping the paw of one brings the other into view.
    tapPaw(9);
    EXPECT_TRUE(findCat(7, CharaViewType::SubStage));
}

TEST_F(PawCounter, SaturdayAndTheVideoEachDoubleATap) {
    const struct {
        bool saturday, video;
        int value, twoMarks, fourMarks;
    } cases[] = {
        {false, false, 1, 0, 0}, {true, false, 2, 1, 0}, {false, true, 2, 1, 0}, {true, true, 4, 0, 1}};
    play(1, {4});
    for (const auto& [saturday, video, value, twoMarks, fourMarks] : cases) {
        data.setDebugWeek(saturday ? kSaturday : kSunday);
        // An end time equal to now counts as over, so adding 0 turns the video's doubling off.
        saved::kMovieInsentiveTapDouble.set(Common::getNowTime() + (video ? 60 : 0));
        data.setNeedTapCount(2, 0);
        tapPaw(2);
        EXPECT_EQ(data.getNeedTapCount(2), value);
        EXPECT_EQ(player.countPictures("bonus_tap.png"), twoMarks);
        EXPECT_EQ(player.countPictures("bonus_tap2.png"), fourMarks);
        if (fourMarks > 0) host.saveScreen("MainCharaButton-bonus");
        // The mark has to be gone before the next row, or the third row would count two of them.
        player.wait(0.3s);
    }
}

TEST_F(PawCounter, BringsHomeACatThatWentHungry) {
    play(1, {1});
    host.skipTime(6 * 24h);
    ASSERT_EQ(Common::getTodayWeekday(), kSaturday);
    play(1);
    player.dismissDialogs();
    EXPECT_FALSE(player.sees<Character>());
    EXPECT_EQ(digitsOf(1), "50");

    // On a Saturday a tap is worth 2, so 24 taps make 48 of the 50.
    tapPaw(1, 24);
    saved::kMovieInsentiveTapDouble.set(Common::getNowTime() + 60);
    tapPaw(1);  // Worth 4, with 2 to go.
    EXPECT_TRUE(isHome(1));
    EXPECT_NEAR(data.getLeaveHomeRemainingTime(1, 5), kSecondsPerDay / 2, 1);
    EXPECT_FALSE(data.mustShowBadge());
}

TEST_F(PawCounter, ACatLockedAgainWhileAwayIsUnlockedAtHome) {
    data.setIsLeavingHome(1, true);
    play(1);
    // The away flag alone does not raise the price to 50: a cat that is locked still costs 15.
    tapPaw(1, 15);
    EXPECT_TRUE(isHome(1));
}

TEST_F(PawCounter, LeadsThroughItsTutorialStepsAlsoWithDoubledTaps) {
    // From 4, two single taps give 6 and end the first step. One more gives 7, three doubled ones
    // give 13, and the paw shows 15 - 13 = 2.
    data.setNeedTapCount(1, 4);
    play(1);
    const int& advances = pretendTutorialAt(tutorial::kTapPaw);
    // During this step a paw other than cat 1's neither counts nor sounds.
    tapPaw(2);
    EXPECT_EQ(data.getNeedTapCount(2), 0);
    EXPECT_EQ(heard(sound::kPawTap), 0);
    tapPaw(1);
    EXPECT_EQ(advances, 0);
    tapPaw(1);
    EXPECT_EQ(advances, 1);

    pretendTutorialAt(tutorial::kUnlockCat);
    tapPaw(1);
    data.setDebugWeek(kSaturday);
    tapPaw(1, 3);
    EXPECT_EQ(digitsOf(1), "2");
    EXPECT_EQ(advances, 1);
    tapPaw(1);
    EXPECT_TRUE(isHome(1));
    EXPECT_EQ(advances, 2);
}

}  // namespace
