/*
 * Follows the movie character from its arrival through the offer and the video to the hearts and
 * the picture book. The constructor sets up the two things an arrival needs, a video that is ready
 * and a chance low enough, and single tests take them away again. A test calls visit to start a
 * stage, then watchVideo to accept the offer and see the video through; what comes after depends
 * on the views counted in the save.
 */
#include "Classes/dialogs/general/CommonDialog.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;

namespace {

class MovieCat : public GameTest {
protected:
    MovieCat() {
        java.videoReady = true;
        host.fixChance(49);
    }

    void visit(int stageNo) {
        unlockCatsOf(stageNo);
        startWithoutButterflies(stageNo);
    }
    void watchVideo(int id) {
        player.tap(fillFormat("imgMovieChara%d/button", id));
        player.confirm();
        player.watchVideo();
    }
};

TEST_F(MovieCat, ComesOnlyByChanceAndWithAVideoToOffer) {
    const auto comes = [&] {
        visit(1);
        return player.sees("movieCharacter");
    };
    // Each condition fails by itself while the others hold, so a refusal can have only one cause.
    // The border of the chance lies between 49 and 50.
    host.fixChance(50);
    EXPECT_FALSE(comes());
    host.fixChance(49);
    java.videoReady = false;
    EXPECT_FALSE(comes());
    java.videoReady = true;
    saved::kMovieInsentiveTapDouble.set(Common::getNowTime() + 60);
    EXPECT_FALSE(comes());
    // The doubled taps end at this moment, so only the video finished just now can still keep the
    // character away. The 300 seconds that follow lift that as well.
    host.skipTime(60s);
    data.setVideoAdFinishTime(Common::getNowTime(), kMovieCharacterVideo);
    EXPECT_FALSE(comes());
    host.skipTime(300s);
    EXPECT_TRUE(comes());

    notifications::post(notice::kAdMovieFinish);
    EXPECT_FALSE(player.sees("movieCharacter"));
    saved::kTutorialEnd.set(false);
    player.relaunch();
    EXPECT_FALSE(player.sees("movieCharacter"));
}

TEST_F(MovieCat, OffersAgainAfterARefusalOnEveryStage) {
    for (const auto& [stageNo, id] : {std::pair{1, 31}, {2, 32}, {3, 31}}) {
        visit(stageNo);
        player.wait(0.5s);
        EXPECT_FALSE(player.sees("imgHeartFrame"));
        host.saveScreen(fillFormat("Main%d-movieOffer", stageNo));
        player.tap("imgSurprised/button");
        player.wait(0.3s);
        player.tap("buttons/btnRight");
        EXPECT_FALSE(player.sees("imgSurprised"));

        // Character 31 comes on stage 1 and again on stage 3, so its count may already be above
        // zero; only the step of one is compared.
        const int views = data.getCharacterMovieCount(id);
        watchVideo(id);
        EXPECT_EQ(data.getCharacterMovieCount(id), views + 1);
        EXPECT_FALSE(player.sees("movieCharacter/button"));
        player.wait(1s);
        host.saveScreen(fillFormat("Main%d-movieHearts", stageNo));
    }
}

TEST_F(MovieCat, GaugeOpensThePictureBookAtOneFourAndNineViews) {
    // One row for each view in turn. The first fills the gauge at once, the next three fill it by
    // thirds and the next five by fifths, which makes 1, 1 + 3 = 4 and 4 + 5 = 9 views. The tenth
    // finds it full and opens nothing.
    const struct {
        const char *from, *to;
        int lamps;
        const char* newPart = nullptr;
    } views[] = {{"0%", "100%", 1, "1"},  {"0%", "33%", 1},   {"33%", "66%", 1}, {"66%", "100%", 2, "2"},
                 {"0%", "20%", 2},        {"20%", "40%", 2},  {"40%", "60%", 2}, {"60%", "80%", 2},
                 {"80%", "100%", 3, "3"}, {"100%", "100%", 3}};
    for (const auto& view : views) {
        SCOPED_TRACE(&view - views + 1);
        // The same 300 seconds that have to pass after a video before the character comes again.
        host.skipTime(5min);
        visit(1);
        watchVideo(31);
        EXPECT_EQ(player.reads("imgHeartFrame/labelPercent"), view.from);
        player.wait(3.6s);
        EXPECT_EQ(player.reads("imgHeartFrame/labelPercent"), view.to);
        EXPECT_EQ(player.litLamps("points"), view.lamps);
        EXPECT_EQ(player.sees<CommonDialog>(), view.newPart != nullptr);
        EXPECT_EQ(player.sees("imgBatch"), view.newPart != nullptr);
        if (view.newPart) {
            EXPECT_TRUE(data.unReadedPicBook(31, view.newPart));
            // Marked as read, because the rows without a new part expect no imgBatch.
            data.setReadedPicBook(31, view.newPart, kPicBookRead);
        }
        player.wait(2s);
        EXPECT_EQ(player.find("movieCharacter").opacity(), 0);
    }
}

}  // namespace
