/*
 * Plays a stage with cats 7 and 9 and checks when a tap on cat 7 drives cat 9 from home. A
 * scripted chance draw decides what the tap does, and the tests then wait for cat 9's paw to
 * appear. Two of them put a dialog or the close-up in the way at different moments.
 */
#include "Classes/dialogs/general/CommonDialog.h"
#include "tests/game/characters/CatTest.h"

using namespace engine;
using namespace common;

namespace {

class Onara : public CatTest {
protected:
    void tapCatSeven(std::uint32_t draw) {
        showSubStageOf(7);
        // A cat still busy with a motion ignores taps, so this waits for idling before it scripts
        // the one draw.
        player.waitUntil([&] { return subCat(7).motionKey() == motion::kNormal; });
        host.scriptChance({draw});
        player.tap(subCat(7));
    }
    void expectStageWithoutCatNine() {
        player.waitUntil([&] { return player.findPaw(9) != nullptr; }, 10s);
        EXPECT_FALSE(findCat(9, CharaViewType::Stage));
        EXPECT_EQ(data.getLeaveHomeNeedTap(9), 0);
    }
};

TEST_F(Onara, ThreeTapsInTenDriveCatNineFromHome) {
    data.setLeaveHomeNeedTap(9, 50);
    play(1, {7, 9});
    tapCatSeven(30);
    EXPECT_EQ(subCat(7).motionKey(), motion::kOneTap);

    // Draw 30 gave the plain answer and 29 does not, so a draw has to be below 30.
    tapCatSeven(29);
    player.wait(1.5s);
    host.saveScreen("SubLayer-onara");
    EXPECT_EQ(player.countPictures("chara7_effect.png"), 1);
    player.poke(subCat(9));
    EXPECT_EQ(subCat(9).motionKey(), motion::kOnara);
    expectStageWithoutCatNine();

    // Even the lowest draw gives the plain answer now, because cat 9 has already left.
    tapCatSeven(0);
    EXPECT_EQ(subCat(7).motionKey(), motion::kOneTap);
}

TEST_F(Onara, ADialogOnlyDelaysIt) {
    play(1, {7, 9});
    tapCatSeven(0);
    show(CommonDialogCreator::createLayer(message::kPicBookNew));
    player.wait(10s);
    EXPECT_FALSE(data.isLeavingHome(9));
    player.tap("btnClose");
    expectStageWithoutCatNine();
}

TEST_F(Onara, ACloseUpInItsLastMomentDoesNotLeaveTheCatOnTheStage) {
    play(1, {7, 9});
    tapCatSeven(0);
    player.waitUntil([&] { return data.isLeavingHome(9); });
    player.tap("btnZoomIcon");
    player.wait(2s);
    ASSERT_TRUE(player.sees<ZoomDialog>());
    closeCloseUp();
    expectStageWithoutCatNine();
}

}  // namespace
