/*
 * Plays the menu, the settings and the developer panel through taps, and checks which dialogs are
 * open, which sounds and notifications follow and what the save holds afterwards. The menu tests
 * share one table of buttons and walk it in a loop. References from countPosts are live, so a test
 * copies the number before an action and compares afterwards. The log and the counts are not
 * cleared between rounds of a loop, and the expected numbers take that into account.
 */
#include "Classes/characters/ZoomDialog.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Settings.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/DebugDialog.h"
#include "Classes/dialogs/general/MenuDialog.h"
#include "Classes/dialogs/general/SettingDialog.h"
#include "Classes/scenes/MainScene.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;
using testing::ElementsAre;

namespace {

// The dialog is given by its bare class name, which is compared with openDialogs() and also, with
// "Creator::createLayer" added, searched for in the log.
struct Destination {
    std::string button;
    std::string dialog;
    // -1 marks a button that no tutorial step asks for; the tutorial test skips it as expected
    // button but still taps it as a wrong one.
    int tutorialStep = -1;
};

const Destination kDestinations[] = {
    {"btnPicBook", "PicBookListDialog", 7},
    {"btnMakeover", "ItemCategoryListDialog", 41},
    {"btnShop", "ShopStageListDialog", 30},
    {"btnHowTo", "HowToDialog"},
    {"btnStamp", "StampDialog"},
    {"btnSetting", "SettingDialog"},
};

class Menu : public GameTest {
protected:
    void openMenu() { player.tap("btnMenu"); }

    std::vector<std::string> openDialogs() const {
        std::vector<std::string> names;
        // Dereferencing the pointer makes typeid give the class of the actual dialog instead of
        // ModalLayer.
        for (const ModalLayer* dialog : player.all<ModalLayer>()) names.push_back(nameOf(typeid(*dialog)));
        return names;
    }

    void dismissAll() {
        // Calling hide() directly bypasses the close button, so this also works where the tutorial
        // blocks that button.
        for (ModalLayer* dialog : player.all<ModalLayer>()) dialog->hide();
    }
};

TEST_F(Menu, GivesWayToTheDialogOfEachButtonWithoutWakingTheCats) {
    startGame();
    const int& resumes = countPosts(notice::kCharacterAnimeResume);
    for (const Destination& destination : kDestinations) {
        const int before = resumes;
        openMenu();
        player.tap(destination.button);
        // A single name in the list shows that the menu itself has gone, not just that the dialog
        // lies over it.
        EXPECT_THAT(openDialogs(), ElementsAre(destination.dialog));
        // The cats resume only when the last dialog closes. If the count is 0 at the start of a
        // round, it is still 0 here and 1 after the close button, and the next round starts from
        // 1.
        EXPECT_EQ(resumes, before);
        player.tap("btnClose");
        EXPECT_EQ(resumes, before + 1) << destination.dialog;
    }
    openMenu();
    player.tap("btnClose");
    EXPECT_FALSE(player.sees<ModalLayer>());
}

TEST_F(Menu, OpensOverTheCloseUpAndMakesOverTheStageShownLast) {
    startGame(2);
    // Cat 11 is the first of stage 2: (2 - 1) * 10 + 1.
    show(ZoomDialogCreator::createLayer(11));
    openMenu();
    player.tap("btnMakeover");
    // The close-up stays open beneath, so it comes second in a list that starts with the topmost
    // dialog.
    EXPECT_THAT(openDialogs(), ElementsAre("ItemCategoryListDialog", "ZoomDialog"));
    for (const auto& [number, category] : Common::getInstance()->itemCategoryMap.at(2).asMap()) {
        EXPECT_TRUE(player.seesText(category.asMap().at("name").asString())) << number;
    }
}

TEST_F(Menu, FastRepeatedTapsOpenADialogOnce) {
    startGame();
    for (const Destination& destination : kDestinations) {
        openMenu();
        // The place is worked out while the button is there. The later taps go to the same spot
        // even when the first one has already replaced the menu.
        const Vec2 place = player.middleOf(player.find(destination.button));
        for (int tap = 0; tap < 3; ++tap) player.tapAt(place);
        // The count covers the whole log, and 1 is right in each round only because no dialog
        // appears twice in the table.
        EXPECT_EQ(logged(destination.dialog + "Creator::createLayer"), 1) << destination.dialog;
        dismissAll();
    }
}

TEST_F(Menu, InTheTutorialOnlyTheExpectedButtonWorks) {
    startGame();
    // This has to follow startGame(), which marks the tutorial as finished.
    saved::kTutorialEnd.set(false);
    const int& advances = countPosts(notice::kTutorialNextShow);
    for (const Destination& expected : kDestinations) {
        if (expected.tutorialStep < 0) continue;
        // The menu is opened one step early, for example at 6 for the picture book's 7, and the
        // step is then moved on by hand. The counts are read only after that, so whatever opening
        // the menu causes is left out.
        data.setTutorialNo(expected.tutorialStep - 1);
        openMenu();
        data.setTutorialNo(expected.tutorialStep);
        const int before = advances;
        const int clicks = heard("se_button01");
        player.tap("btnClose");
        for (const Destination& other : kDestinations) {
            if (other.button != expected.button) player.tap(other.button);
        }
        // Neither the close button nor any of the other buttons may do anything, not even click.
        EXPECT_THAT(openDialogs(), ElementsAre("MenuDialog"));
        EXPECT_EQ(heard("se_button01"), clicks);

        player.tap(expected.button);
        EXPECT_THAT(openDialogs(), ElementsAre(expected.dialog));
        EXPECT_EQ(advances, before + 1);
        dismissAll();
    }
}

TEST_F(Menu, BadgesShowNewPagesAndSaleDaysAndTheStickerMoves) {
    startGame();
    openMenu();
    EXPECT_FALSE(player.sees("btnPicBook/imgBatch") || player.sees("btnShop/imgBatch"));
    player.wait(0.6s);
    EXPECT_EQ(player.find<Sprite>("imgAnime").picture(), "menu/stamp/stamp_button_3.png");
    player.tap("btnClose");

    // Both changes are made while the menu is closed, and a newly opened menu is then checked for
    // the badges.
    data.setReadedPicBook(32, "3", kPicBookNew);
    host.skipTime(24h);
    openMenu();
    EXPECT_TRUE(player.sees("btnPicBook/imgBatch") && player.sees("btnShop/imgBatch"));
    host.saveScreen("MenuDialog");
}

TEST_F(Menu, InterstitialComesOnceToADialogThatStaysOpenAfterTheTutorial) {
    // Set before the launch because the game receives its configuration from the server at that
    // point.
    adConfiguration = R"({"status": 201, "3": [{"ad_network_id": "9", "frequency": "0"},
                                               {"ad_network_id": "9", "frequency": "100"}]})";
    startGame();
    // Returns the total since the start of the test, not the number for this wait, so the expected
    // values climb from 0 to 3.
    const auto shownAfterWaiting = [&] {
        player.wait(1.4s);
        return java.callsOf("showIntersZucksAd").size();
    };
    openMenu();
    // The menu is closed before the wait begins, so no interstitial may follow.
    player.tap("btnClose");
    EXPECT_EQ(shownAfterWaiting(), 0u);

    openMenu();
    EXPECT_EQ(shownAfterWaiting(), 1u);
    player.tap("btnPicBook");
    EXPECT_EQ(shownAfterWaiting(), 2u);
    dismissAll();
    show(SettingDialogCreator::createLayer());
    EXPECT_EQ(shownAfterWaiting(), 3u);

    // With the tutorial unfinished again, the total has to stay at 3.
    saved::kTutorialEnd.set(false);
    show(MenuDialogCreator::createLayer());
    EXPECT_EQ(shownAfterWaiting(), 3u);
}

using Settings = GameTest;

TEST_F(Settings, MusicStopsAtOnceStaysOffAndComesBackWithTheStagesTune) {
    startGame();
    show(SettingDialogCreator::createLayer());
    ASSERT_TRUE(Sounds::isPlayBgm());
    player.tap("btnBgm");
    EXPECT_FALSE(Sounds::isPlayBgm());

    // The switch is kept in the save, so the music is still off in the next run.
    player.relaunch();
    show(SettingDialogCreator::createLayer());
    EXPECT_FALSE(Sounds::isPlayBgm());
    EXPECT_TRUE(player.sees("btnBgm/imgOff"));
    EXPECT_FALSE(player.sees("btnSe/imgOff"));
    host.saveScreen("SettingDialog");
    player.tap("btnBgm");
    // One start came from the first launch and one from this tap; the relaunch with the music off
    // added none.
    EXPECT_EQ(heard("bgm_main"), 2);
    EXPECT_FALSE(player.sees("btnBgm/imgOff"));

    data.setInteriorItemSettingNo(1, "wall", 12);
    // The first tap turns the music off and the second on again, which picks the tune anew and now
    // finds the other wall.
    player.tap("btnBgm", 2);
    EXPECT_EQ(heard("bgm_main_horror"), 1);
}

TEST_F(Settings, SoundEffectsGoOffSilentlyAndComeOnWithAClick) {
    startGame();
    show(SettingDialogCreator::createLayer());
    player.tap("btnSe");
    // This tap shows that other buttons have fallen silent too.
    player.tap("btnBgm");
    EXPECT_TRUE(player.sees("btnSe/imgOff"));
    EXPECT_EQ(heard("se_button01"), 0);

    player.tap("btnSe");
    EXPECT_FALSE(player.sees("btnSe/imgOff"));
    EXPECT_EQ(heard("se_button01"), 1);
}

TEST_F(Settings, StayOpenBehindTheStoreAndCloseTheCreditsFirst) {
    startGame();
    show(SettingDialogCreator::createLayer());
    player.tap("btnReview");
    // Looks at the latest call into Java, so it has to come straight after the tap.
    EXPECT_THAT(java.calls.back().arguments, ElementsAre(settings::kStoreUrl));

    player.tap("btnCredit");
    EXPECT_TRUE(player.sees("imgCredit") && !player.sees("btnBgm"));
    host.saveScreen("SettingDialog-credits");
    // The first close only leaves the credits and the second closes the dialog. Each plays its
    // sound, which makes the 2 below.
    player.tap("btnClose");
    EXPECT_TRUE(player.sees("btnBgm") && !player.sees("imgCredit"));
    player.tap("btnClose");
    EXPECT_FALSE(player.sees<SettingDialog>());
    EXPECT_EQ(heard("se_button02"), 2);
}

class DeveloperPanel : public GameTest {
protected:
    std::vector<std::string> dimmedDays() const {
        std::vector<std::string> names;
        for (const auto& day : player.find("weeks").children()) {
            // The panel dims the day that is in force: "weekReal" at first, "week3" once that has
            // been tapped.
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
    // Two taps bring the shortcut back to off, while the single tap above leaves the other one on.
    player.tap("btnMovie", 2);
    player.tap("btnClose");
    EXPECT_EQ(Common::getShopSaleStageNo(), 2);
    EXPECT_EQ(Common::getPicBookOpenTotalTapCount(3), 150);
    EXPECT_FALSE(saved::kDebugCanShowVideo.get());

    show(DebugDialogCreator::createLayer());
    EXPECT_THAT(dimmedDays(), ElementsAre("week3"));
    // A red of 255 shows a shortcut that is on, 166 one that is off.
    EXPECT_EQ(player.find("btnZoomTap").color().r, 255);
    EXPECT_EQ(player.find("btnMovie").color().r, 166);
    host.saveScreen("DebugDialog");
    player.tap("weekReal");
    player.tap("btnMovie");
    // Without the override the weekday comes from the clock again, which stands on a Sunday here.
    EXPECT_EQ(Common::getTodayWeekday(), kSunday);
    EXPECT_TRUE(saved::kDebugCanShowVideo.get());
}

TEST_F(DeveloperPanel, FillsAndClearsEachBalanceOnItsOwn) {
    startGame();
    const int& updates = countPosts(notice::kPointUpdate);
    // Both balances are read together, so that each tap is also shown to leave the other one
    // alone.
    const auto balances = [&] { return std::pair(data.getMoney(), data.getPoint()); };
    // The button is made visible by hand so that it can be tapped; it is a sibling of the menu
    // button.
    player.find("btnMenu").parent()->child("btnDebug").setVisible(true);
    player.tap("btnDebug");
    player.tap("btnMoneyAdd", 2);
    player.tap("btnPointAdd");
    // Each tap on the money button adds 50, and one on the points button adds 10.
    EXPECT_EQ(balances(), std::pair(100, 10));
    player.tap("btnMoneyReset");
    EXPECT_EQ(balances(), std::pair(0, 10));
    player.tap("btnPointReset");
    EXPECT_EQ(balances(), std::pair(0, 0));
    // One post for each tap: two and one for adding, then one for each reset.
    EXPECT_EQ(updates, 5);
}

TEST_F(DeveloperPanel, ResetLocksTheCatsAndRestartsTheTutorialInTheRoomButKeepsTheFurniture) {
    // Everything the reset should clear gets a value other than zero first, or the zeros below
    // would prove nothing.
    unlockCat(30);
    data.setCharacterTapCount(30, 500);
    data.setMoney(70);
    data.setPoint(7);
    data.setTutorialNo(tutorial::kEnd);
    data.setInteriorItem(1, "bed", 2, true);
    startGame(3);
    show(DebugDialogCreator::createLayer());
    player.tap("btnGameReset");
    player.waitUntil([] { return MainScene::running() != nullptr; });

    EXPECT_FALSE(player.sees<DebugDialog>());
    EXPECT_TRUE(tutorial::isAt(tutorial::kFirstStep));
    EXPECT_EQ(data.getMainStageType(), 1);
    // The extra parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::vector{data.getMoney(), data.getPoint(), data.getNeedTapCount(30),
                             data.getCharacterTapCount(30)}),
                testing::Each(0));
    EXPECT_TRUE(data.hasInteriorItem(1, "bed", 2));
}

}  // namespace
