/*
 * Pets cats in the close-up and checks the two things that follow from it: the saved tap count,
 * which fills a gauge and opens picture book levels, and the cat's motion, which depends on how
 * quickly the taps come. The tests set the count just below a level instead of tapping hundreds of
 * times.
 */
#include "Classes/dialogs/bonus/ReviewDialog.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "tests/game/characters/CatTest.h"

using namespace engine;
using namespace common;

namespace {

using Petting = CatTest;

TEST_F(Petting, TheGaugeShowsTheWayToTheNextLevel) {
    // Levels end at 100, 400 and 900 taps, and the gauge covers just the current one: 250 is (250
    // - 100) / 300 = 50%. Fractions are dropped, so 899, at 499 / 500, stays at 99%, and counts
    // outside the range stop at 0% or 100%.
    const struct {
        int taps;
        const char* percent;
        int marks;
    } cases[] = {{0, "0%", 0},    {99, "99%", 0},    {250, "50%", 1},
                 {899, "99%", 2}, {1000, "100%", 3}, {-7, "0%", 0}};
    play(1, {1});
    for (const auto& expected : cases) {
        data.setCharacterTapCount(1, expected.taps);
        openCloseUp(1);
        EXPECT_EQ(percent(), expected.percent) << expected.taps;
        EXPECT_EQ(player.litLamps("imgStatusBase/points"), expected.marks) << expected.taps;
        closeCloseUp();
    }
    EXPECT_FALSE(data.mustShowBadge());
}

TEST_F(Petting, EachLevelOpensAPartOfThePageAndTheThirdAsksForAReviewOnce) {
    unlockCat(2);
    visit(1);
    for (const auto& [level, taps] : {std::pair{1, 100}, {2, 400}, {3, 900}}) {
        // For level 1 the count goes 98, 99, 100, and completing the level adds one more. At 101
        // it no longer sits on the threshold, so the level cannot complete again.
        data.setCharacterTapCount(1, taps - 2);
        pet(1);
        EXPECT_FALSE(data.unReadedPicBook(1, std::to_string(level)));
        pet(1);
        EXPECT_TRUE(data.unReadedPicBook(1, std::to_string(level)));
        EXPECT_EQ(data.getCharacterTapCount(1), taps + 1);
        EXPECT_EQ(player.litLamps("imgStatusBase/points"), level);
        EXPECT_EQ(percent(), level < 3 ? "0%" : "100%");
        EXPECT_EQ(player.find<CommonDialog>().key(), message::kPicBookNew);
        player.tap("btnClose");
        // The review request waits until the news of the third level has been closed.
        EXPECT_EQ(player.sees<ReviewDialog>(), level == 3);
    }
    EXPECT_EQ(heard(sound::kPicBookUpdate), 3);
    EXPECT_TRUE(player.find<ZoomDialog>().child("btnMenu").child("imgBatch").isVisible());

    data.setCharacterTapCount(2, 899);
    visit(2);
    pet(2);
    EXPECT_TRUE(player.sees<CommonDialog>());
    EXPECT_FALSE(player.sees<ReviewDialog>());
}

TEST_F(Petting, ACountLeftOnAThresholdCompletesOnOpening) {
    // With the debug setting the first level ends at 50, so the count is already on its threshold
    // and no tap is needed.
    data.setCharacterTapCount(1, 50);
    saved::kDebugZoomShinmitsuTap.set(true);
    visit(1);
    EXPECT_TRUE(data.unReadedPicBook(1, "1"));
    player.tap("btnClose");
    closeCloseUp();
    EXPECT_FALSE(player.sees<ModalLayer>());
}

TEST_F(Petting, CatOnePurrsFromTheThirdTapForAsLongAsItIsPetted) {
    visit(1);
    pet(1, 2);
    EXPECT_EQ(closeUpCat(1).motionKey(), motion::kNormal);
    EXPECT_EQ(player.countPictures("plus_heart_big.png"), 2);
    // A tap each second is frequent enough to keep the purring going, and these 8 with the 2
    // before make the 10 counted below.
    for (int second = 0; second < 8; ++second) {
        pet(1);
        player.wait(1s);
        EXPECT_EQ(closeUpCat(1).motionKey(), motion::kContinuity);
    }
    player.waitUntil([&] { return closeUpCat(1).motionKey() == motion::kNormal; }, 5s);
    EXPECT_EQ(data.getCharacterTapCount(1), 10);
    EXPECT_EQ(heard(sound::kCatTap), 10);
    EXPECT_EQ(player.countPictures("plus_heart_big.png"), 0);
}

TEST_F(Petting, OtherCatsNeedTwoMoreTapsSoonAfterTheFirst) {
    visit(2);
    pet(2, 2);
    // This pause breaks the series, so the next tap counts as a first one.
    player.wait(0.75s);
    pet(2);
    EXPECT_EQ(closeUpCat(2).motionKey(), motion::kOneTap);

    player.waitUntil([&] { return closeUpCat(2).motionKey() == motion::kNormal; });
    pet(2, 3);
    EXPECT_EQ(closeUpCat(2).motionKey(), motion::kContinuity);
}

}  // namespace
