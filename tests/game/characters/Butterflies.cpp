/*
 * Releases one butterfly at a time into the running game with a scripted draw for its kind, then
 * catches it or watches it fly. The tests follow a catch into the purse, the counts per kind and
 * the tutorial, and check the flight frame by frame.
 */
#include "Classes/characters/Butterfly.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "tests/game/characters/CatTest.h"

using namespace engine;
using namespace common;

namespace {

constexpr std::uint32_t kGoldDraw = 0;
constexpr std::uint32_t kNormalDraw = 99;

class Butterflies : public CatTest {
protected:
    // Empties the layer first, so that the new butterfly is the only one; references from earlier
    // calls are dead after that. The draw has to be scripted before create, which picks the kind.
    Butterfly& release(std::uint32_t kindDraw = kNormalDraw) {
        Node& layer = *scene().butterflyLayer;
        layer.removeAllChildren();
        host.scriptChance({kindDraw});
        return layer.addChild(Butterfly::create());
    }
};

TEST_F(Butterflies, ANormalOnePaysMoneyAndAGoldOneAPoint) {
    startGame();
    player.tap(release());
    EXPECT_FALSE(player.sees<Butterfly>());
    EXPECT_EQ(player.reads("textMoney"), "1");
    EXPECT_EQ(player.reads("textPoint"), "0");
    EXPECT_EQ(data.getCustomerTouchedTime(1), Common::getNowTime());

    Butterfly& gold = release(kGoldDraw);
    EXPECT_EQ(player.countPictures("butterfly_rare_1.png"), 1);
    player.tap(gold);
    EXPECT_EQ(player.reads("textMoney"), "1");
    EXPECT_EQ(player.reads("textPoint"), "1");
    EXPECT_EQ(data.getCustomerTapCount(kNormalButterfly), 1);
    EXPECT_EQ(data.getCustomerTapCount(kRareButterfly), 1);
    EXPECT_EQ(heard(sound::kButterfly), 2);
}

TEST_F(Butterflies, InTheTutorialNoneIsGoldAndTheFifthCatchAdvances) {
    startGame();
    const int& advances = pretendTutorialAt(tutorial::kCatchButterflies);
    for (int catches = 1; catches <= 5; ++catches) {
        // The draw would give gold anywhere else; that money rises by one each time shows a normal
        // one.
        player.tap(release(kGoldDraw));
        EXPECT_EQ(data.getMoney(), catches);
        // The division gives 0 for catches 1 to 4 and 1 for the fifth, so the tutorial must
        // advance then and not before.
        EXPECT_EQ(advances, catches / 5);
    }
}

TEST_F(Butterflies, ACountThatIsDamagedBelowZeroDoesNotHoldUpTheTutorial) {
    // Set before the game starts. Counting up from here, five catches would never reach a total of
    // five.
    data.setCustomerTapCount(kNormalButterfly, -1'000'000);
    startGame();
    const int& advances = pretendTutorialAt(tutorial::kCatchButterflies);
    for (int catches = 1; catches <= 5; ++catches) player.tap(release());
    EXPECT_EQ(advances, 1);
}

TEST_F(Butterflies, FlyHeadFirstOverTheStageOfATallScreen) {
    host.setFrameSize(1080, 2340);
    startGame();
    // Measured from the top of the window: 80 to 631 below it, and from 20 to 540 across.
    const Rect sky{20, Director::instance().winSize().height - 631, 520, 551};
    Butterfly& butterfly = release();
    int turns = 0;
    bool facedRight = false;
    for (int frame = 0; frame < 60 * 50; ++frame) {
        // Facing is read before the step, since it has to match the move that follows. A frame
        // without sideways movement counts as facing right.
        const bool facesRight = butterfly.child<Sprite>("imgButterfly").isFlippedX();
        const Vec2 before = butterfly.position();
        host.stepFrames(1);
        ASSERT_TRUE(sky.contains(butterfly.position()));
        ASSERT_EQ(butterfly.position().x >= before.x, facesRight);
        // Counts changes of direction. As facedRight starts out false, a butterfly that begins
        // facing right adds one at once, which the bound below has room for.
        turns += std::exchange(facedRight, facesRight) != facesRight;
    }
    EXPECT_GT(turns, 3);
}

TEST_F(Butterflies, OneThatComesUnderADialogHoversUntilItCloses) {
    startGame();
    show(CommonDialogCreator::createLayer(message::kPicBookNew));
    Butterfly& butterfly = release();
    const Vec2 place = butterfly.position();
    player.wait(0.35s);
    EXPECT_EQ(butterfly.position(), place);
    // The place stays but the wing picture changes, so it is hovering and not frozen.
    EXPECT_EQ(player.countPictures("butterfly_3.png"), 1);

    player.tap("btnClose");
    EXPECT_NE(butterfly.position(), place);
}

}  // namespace
