/*
 * Opens the two reward dialogs directly in a started game and checks what they pay: the tutorial
 * bonus changes no balance, while the review pays gold for a yes and nothing for closing.
 */
#include "Classes/Varnix/Varnix.h"
#include "Classes/dialogs/bonus/ReviewDialog.h"
#include "Classes/dialogs/bonus/TutorialBonusDialog.h"
#include "tests/game/GameTest.h"

using namespace engine;

namespace {

using Rewards = GameTest;

TEST_F(Rewards, TutorialBonusOnlyAnnounces) {
    startGame();
    show(TutorialBonusDialogCreator::createLayer());
    EXPECT_TRUE(player.seesText("获得了\n5只金蝴蝶！"));
    host.saveScreen("TutorialBonusDialog");
    player.tap("btnClose");
    EXPECT_FALSE(player.sees<ModalLayer>());
    EXPECT_EQ(data.getPoint(), 0);
    EXPECT_EQ(heard("se_dialog"), 0);
}

TEST_F(Rewards, ReviewPaysForAYesEvenWhenItPromisedNothing) {
    startGame();
    show(ReviewDialogCreator::createLayer());
    EXPECT_TRUE(player.seesText("金蝴蝶×10"));
    host.saveScreen("ReviewDialog");
    player.tap("btnClose");
    EXPECT_EQ(data.getPoint(), 0);
    EXPECT_THAT(java.callsOf("showOpenUrl"), testing::IsEmpty());

    // Under this setting the dialog no longer mentions the ten, yet a yes still has to pay them.
    Varnix::adSetting.set("release_status", Varnix::kPlainRelease);
    show(ReviewDialogCreator::createLayer());
    EXPECT_FALSE(player.seesText("金蝴蝶×10"));
    host.saveScreen("ReviewDialog-thanks");
    // Kept as a point, because the button is gone after the first tap. The second tap there must
    // neither pay again, making 20, nor open a second page.
    const Vec2 yes = player.middleOf(player.find("btnYes"));
    player.tapAt(yes);
    EXPECT_FALSE(player.sees<ModalLayer>());
    player.tapAt(yes);
    EXPECT_EQ(data.getPoint(), 10);
    EXPECT_EQ(player.reads("textPoint"), "10");
    EXPECT_EQ(java.callsOf("showOpenUrl").size(), 1u);
}

}  // namespace
