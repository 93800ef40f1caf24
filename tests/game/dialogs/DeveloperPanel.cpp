/*
 * Works the developer's panel by taps and checks its effect on the rules, the balances and the
 * save. The panel is either shown directly or opened by its button in the play scene. Reopening it
 * shows whether its buttons reflect the settings that were made earlier.
 */
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/DebugDialog.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;
using testing::ElementsAre;

namespace {

class DeveloperPanel : public GameTest {
protected:
    // The panel dims the weekday in force, so exactly one name is expected: "weekReal" as long as
    // no day is overridden.
    std::vector<std::string> dimmedDays() const {
        std::vector<std::string> names;
        for (const auto& day : player.find("weeks").children()) {
            if (day->opacity() < 255) names.push_back(day->name());
        }
        return names;
    }
};

TEST_F(DeveloperPanel, OverridesTheWeekdayAndFlipsTheShortcutsUntilTheyAreChangedAgain) {
    startGame();
    show(DebugDialogCreator::createLayer());
    EXPECT_THAT(dimmedDays(), ElementsAre("weekReal"));
    player.tap("week3");
    player.tap("btnZoomTap");
    // Two taps flip the flag there and back, so it reads false below; the single tap after
    // reopening leaves it true.
    player.tap("btnMovie", 2);
    player.tap("btnClose");
    EXPECT_EQ(Common::getShopSaleStageNo(), 2);
    EXPECT_EQ(Common::getPicBookOpenTotalTapCount(3), 150);
    EXPECT_FALSE(saved::kDebugCanShowVideo.get());

    show(DebugDialogCreator::createLayer());
    EXPECT_THAT(dimmedDays(), ElementsAre("week3"));
    // A shortcut that is on has its full colour, 255; one that is off is darkened to 166.
    EXPECT_EQ(player.find("btnZoomTap").color().r, 255);
    EXPECT_EQ(player.find("btnMovie").color().r, 166);
    host.saveScreen("DebugDialog");
    player.tap("weekReal");
    player.tap("btnMovie");
    EXPECT_EQ(Common::getTodayWeekday(), kSunday);
    EXPECT_TRUE(saved::kDebugCanShowVideo.get());
}

TEST_F(DeveloperPanel, FillsAndClearsEachBalanceOnItsOwn) {
    startGame();
    const int& updates = countPosts(notice::kPointUpdate);
    const auto balances = [&] { return std::pair(data.getMoney(), data.getPoint()); };
    // The button is made visible by hand so that the tap can reach it.
    player.find("btnMenu").parent()->child("btnDebug").setVisible(true);
    player.tap("btnDebug");
    player.tap("btnMoneyAdd", 2);
    player.tap("btnPointAdd");
    // Two taps add 50 each to the money, and one tap adds 10 to the points.
    EXPECT_EQ(balances(), std::pair(100, 10));
    player.tap("btnMoneyReset");
    EXPECT_EQ(balances(), std::pair(0, 10));
    player.tap("btnPointReset");
    EXPECT_EQ(balances(), std::pair(0, 0));
    // Every change posts one update, resets included: two for adding money, one for adding points
    // and two for the resets.
    EXPECT_EQ(updates, 5);
}

TEST_F(DeveloperPanel, ResetLocksTheCatsAndRestartsTheTutorialInTheRoomButKeepsTheFurniture) {
    // Everything that the reset must clear starts away from its cleared value, and the game starts
    // on stage 3, so that the zeros and stage 1 below can only come from the reset.
    unlockCat(30);
    data.setCharacterTapCount(30, 500);
    data.setMoney(70);
    data.setPoint(7);
    data.setTutorialNo(tutorial::kEnd);
    data.setInteriorItem(1, "bed", 2, true);
    startGame(3);
    show(DebugDialogCreator::createLayer());
    player.tap("btnGameReset");
    player.waitForPlayScene();

    EXPECT_FALSE(player.sees<DebugDialog>());
    EXPECT_TRUE(tutorial::isAt(tutorial::kFirstStep));
    EXPECT_EQ(data.getMainStageType(), 1);
    EXPECT_THAT((std::vector{data.getMoney(), data.getPoint(), data.getNeedTapCount(30),
                             data.getCharacterTapCount(30)}),
                testing::Each(0));
    EXPECT_TRUE(data.hasInteriorItem(1, "bed", 2));
}

}  // namespace
