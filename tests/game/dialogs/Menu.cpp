/*
 * Opens the menu from the play scene and from a cat's close-up, and follows each button to its
 * dialog. One table of destinations drives the tests of opening, of repeated taps and of the
 * tutorial, so a new menu button needs a row there to be covered. The remaining tests deal with
 * the badges, the moving sticker and the interstitials.
 */
#include "Classes/characters/ZoomDialog.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/MenuDialog.h"
#include "Classes/dialogs/general/SettingDialog.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;
using testing::ElementsAre;

namespace {

struct Destination {
    std::string button;
    std::string dialog;
    // The step at which the tutorial expects this button. It stays -1 for buttons that the
    // tutorial does not use, such as btnHowTo, and the tutorial test skips those.
    int tutorialStep = -1;
};

const Destination kDestinations[] = {
    {"btnPicBook", "PicBookListDialog", tutorial::kOpenBook},
    {"btnMakeover", "ItemCategoryListDialog", tutorial::kOpenMakeover},
    {"btnShop", "ShopStageListDialog", tutorial::kOpenShop},
    {"btnHowTo", "HowToDialog"},
    {"btnStamp", "StampDialog"},
    {"btnSetting", "SettingDialog"},
};

using Menu = GameTest;

TEST_F(Menu, GivesWayToTheDialogOfEachButtonWithoutWakingTheCats) {
    startGame();
    const int& resumes = countPosts(notice::kCharacterAnimeResume);
    for (const Destination& destination : kDestinations) {
        // A copy, since `resumes` itself goes on counting. The change from menu to dialog must add
        // nothing; only closing the dialog adds one.
        const int before = resumes;
        player.openFromMenu(destination.button);
        EXPECT_THAT(player.dialogs(), ElementsAre(destination.dialog));
        EXPECT_EQ(resumes, before);
        player.tap("btnClose");
        EXPECT_EQ(resumes, before + 1) << destination.dialog;
    }
    player.tap("btnMenu");
    player.tap("btnClose");
    EXPECT_FALSE(player.sees<ModalLayer>());
}

TEST_F(Menu, OpensOverTheCloseUpAndMakesOverTheStageShownLast) {
    startGame(2);
    show(ZoomDialogCreator::createLayer(11));
    player.openFromMenu("btnMakeover");
    // The topmost dialog comes first: the menu has gone, while the close-up stays underneath.
    EXPECT_THAT(player.dialogs(), ElementsAre("ItemCategoryListDialog", "ZoomDialog"));
    for (const auto& [number, category] : Common::getInstance()->itemCategoryMap.at(2).asMap()) {
        EXPECT_TRUE(player.seesText(category.asMap().at("name").asString())) << number;
    }
}

TEST_F(Menu, FastRepeatedTapsOpenADialogOnce) {
    startGame();
    for (const Destination& destination : kDestinations) {
        player.tap("btnMenu");
        // The place is measured once, because the first tap takes the menu away and the later ones
        // must still land on the same spot.
        const Vec2 place = player.middleOf(player.find(destination.button));
        for (int tap = 0; tap < 3; ++tap) player.tapAt(place);
        EXPECT_EQ(logged(destination.dialog + "Creator::createLayer"), 1) << destination.dialog;
        player.dismissDialogs();
    }
}

TEST_F(Menu, InTheTutorialOnlyTheExpectedButtonWorks) {
    startGame();
    const int& advances = pretendTutorialAt(tutorial::kFirstStep);
    for (const Destination& expected : kDestinations) {
        if (expected.tutorialStep < 0) continue;
        // The step is set on both sides of the tap on btnMenu, so that the buttons are tried at
        // the expected step whatever opening the menu did to it.
        data.setTutorialNo(expected.tutorialStep - 1);
        player.tap("btnMenu");
        data.setTutorialNo(expected.tutorialStep);
        // Both counts are taken after the menu has opened, so its own click and any advance it
        // caused are left out.
        const int before = advances;
        const int clicks = heard("se_button01");
        player.tap("btnClose");
        for (const Destination& other : kDestinations) {
            if (other.button != expected.button) player.tap(other.button);
        }
        // Closing and the five other buttons must all be ignored, without even a click.
        EXPECT_THAT(player.dialogs(), ElementsAre("MenuDialog"));
        EXPECT_EQ(heard("se_button01"), clicks);

        player.tap(expected.button);
        EXPECT_THAT(player.dialogs(), ElementsAre(expected.dialog));
        EXPECT_EQ(advances, before + 1);
        player.dismissDialogs();
    }
}

TEST_F(Menu, BadgesShowNewPagesAndSaleDaysAndTheStickerMoves) {
    startGame();
    player.tap("btnMenu");
    EXPECT_FALSE(player.sees("btnPicBook/imgBatch") || player.sees("btnShop/imgBatch"));
    player.wait(0.6s);
    // After 0.6 s the sticker has moved on to its third picture.
    EXPECT_EQ(player.pictureOf("imgAnime"), "menu/stamp/stamp_button_3.png");
    player.tap("btnClose");

    // Both causes are set up while the menu is closed: an unread page for the book's badge, and a
    // day later for the shop's sale.
    data.setReadedPicBook(32, "3", kPicBookNew);
    host.skipTime(24h);
    player.tap("btnMenu");
    EXPECT_TRUE(player.sees("btnPicBook/imgBatch") && player.sees("btnShop/imgBatch"));
    host.saveScreen("MenuDialog");
}

TEST_F(Menu, InterstitialComesOnceToADialogThatStaysOpenAfterTheTutorial) {
    turnOnInterstitials();
    startGame();
    // Returns the total so far, so each expectation below builds on the one before.
    const auto shownAfterWaiting = [&] {
        player.wait(1.4s);
        return interstitialsShown();
    };
    player.tap("btnMenu");
    player.tap("btnClose");
    // The menu was closed before its interstitial was due, and waiting on must not bring it up
    // late.
    EXPECT_EQ(shownAfterWaiting(), 0u);

    player.tap("btnMenu");
    EXPECT_EQ(shownAfterWaiting(), 1u);
    player.tap("btnPicBook");
    // The book counts as a dialog of its own, although it was opened from a menu that has already
    // had its interstitial.
    EXPECT_EQ(shownAfterWaiting(), 2u);
    player.dismissDialogs();
    show(SettingDialogCreator::createLayer());
    EXPECT_EQ(shownAfterWaiting(), 3u);

    saved::kTutorialEnd.set(false);
    show(MenuDialogCreator::createLayer());
    // The total stays at 3, since the save no longer says that the tutorial is over.
    EXPECT_EQ(shownAfterWaiting(), 3u);
}

}  // namespace
