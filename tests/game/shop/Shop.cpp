/*
 * Moves through the shop's three stacked lists, stages, categories and items, and checks which
 * taps they accept. btnBack takes away the top list, while btnClose ends the whole stack and posts
 * kCharacterAnimeResume once. The item list also offers a reward video, whose outcome the tests
 * report through the native callbacks. Interstitials and the tutorial, which lets through just the
 * tap it waits for, are tested on the same path.
 */
#include "Classes/Ext/NativeCallbacks.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/shop/ShopItemListDialog.h"
#include "tests/game/shop/ShopTest.h"

using namespace engine;
using namespace common;
using testing::IsEmpty;

namespace {

using Shop = ShopTest;

TEST_F(Shop, DraggingAListScrollsItAndPicksNothing) {
    startGame();
    player.openFromMenu("btnShop");
    player.tap("btn1");
    const auto dragUpFrom = [&](int tag) {
        const Vec2 start = player.middleOf(tile(tag));
        player.drag(start, start + Vec2{0, 60}, 1s);
        player.wait(1s);
        // The tile has to follow the finger, but more than half of the 60 is enough, so the exact
        // distance at which a drag begins does not matter.
        EXPECT_GT(player.middleOf(tile(tag)).y, start.y + 30);
    };
    dragUpFrom(1);
    EXPECT_FALSE(player.sees<ShopItemListDialog>());
    // Opens the item list, where a drag beginning on a tile must not select it either.
    pick(1);
    dragUpFrom(2);
    EXPECT_THAT(tilesWith("selectFrame"), IsEmpty());
}

TEST_F(Shop, BackLeavesOneListAndCloseLeavesThemAll) {
    host.setFrameSize(1080, 2340);
    startGame();
    const int& resumes = countPosts(notice::kCharacterAnimeResume);
    openShop(1, 1);
    host.saveScreen("ShopItemListDialog-tall");
    // On a tall screen too the lists lie exactly on top of one another.
    for (Node* dialog : player.all<ModalLayer>())
        EXPECT_EQ(player.middleOf(dialog->child("imgDialog")), player.middleOf(player.find("imgDialog")));
    player.tap("btnBack");
    EXPECT_EQ(player.dialogs().size(), 2u);

    // Reads the arrow's own flag in the dialog that find returns. The left one is hidden at stage
    // 1 and the right one at stage 3, the two ends of the row.
    const auto arrowShows = [&](const char* name) {
        return player.find("imgDialog").child(name).isVisible();
    };
    EXPECT_FALSE(arrowShows("btnLeft"));
    for (int stage = 2; stage <= 3; ++stage) {
        player.tap("btnRight");
        player.look();
    }
    EXPECT_TRUE(player.seesPicture(ItemCategory::of(3, 1).icon(1)));
    EXPECT_FALSE(arrowShows("btnRight"));
    player.tap("btnBack");
    EXPECT_EQ(player.dialogs().size(), 1u);

    player.look();
    player.tap("btn1");
    player.tap("btnBack");
    // Comes too soon after btn1 and is ignored, so the stage list stays alone until a second has
    // passed.
    player.tap("btn2");
    EXPECT_EQ(player.dialogs().size(), 1u) << "the stage buttons rest for a second";
    player.wait(1s);
    player.tap("btn2");
    EXPECT_TRUE(player.seesPicture(ItemCategory::of(2, 1).icon(1)));
    // Going back through the lists does not wake the cats; leaving the shop does.
    EXPECT_EQ(resumes, 0);
    player.tap("btnClose");
    EXPECT_EQ(player.dialogs().size(), 0u);

    openShop(3, 1);
    player.tap("btnClose");
    EXPECT_EQ(player.dialogs().size(), 0u);
    player.openFromMenu("btnShop");
    player.tap("btnClose");
    EXPECT_EQ(player.dialogs().size(), 0u);
    // Three closes, from stacks of two, three and one list, gave one post each.
    EXPECT_EQ(resumes, 3);
}

TEST_F(Shop, OffersOneVideoAnHourAndPaysItsOwnReward) {
    startGame();
    openShop(1, 1);
    EXPECT_FALSE(player.sees("btnMovie"));
    // The shop is closed and opened again, so that the item list is built with the current state
    // of the video.
    const auto reopen = [&] {
        player.tap("btnClose");
        openShop(1, 1);
    };
    java.videoReady = true;
    reopen();
    EXPECT_TRUE(player.seesText("每小时能够"));
    player.wait(5.1s);
    // The offer shows two texts in turn; after five seconds the second one has replaced the first.
    EXPECT_TRUE(player.seesText("只有看到的人"));
    host.saveScreen("ShopItemListDialog-video");

    saved::kMovieCharacter.set(true);  // As a movie character's video that was skipped leaves it.
    player.tap("btnMovie");
    EXPECT_EQ(java.callsOf("adfurikunShowVideo").size(), 1u);
    // Gone with the tap itself, before the video has reported anything.
    EXPECT_FALSE(player.sees("btnMovie"));
    player.watchVideo();
    player.tap("btnClose");
    // The shop's 10 points are paid in spite of the stale flag set above.
    EXPECT_EQ(player.reads("textPoint"), "10");

    reopen();
    EXPECT_FALSE(player.sees("btnMovie"));
    host.skipTime(1h);
    data.setLastBonusTime();  // So that no bonus game comes up over the shop.
    reopen();
    EXPECT_TRUE(player.sees("btnMovie"));
}

TEST_F(Shop, ASkippedOrFailedVideoPaysNothingAndIsOfferedAgain) {
    java.videoReady = true;
    startGame();
    // Each round needs btnMovie again, so the second shows that a skipped video is offered anew
    // and the third that a failed one is.
    for (const auto end : {Ext::movieAdClose, Ext::movieFailedPlaying, Ext::movieAdClose}) {
        openShop(1, 1);
        player.tap("btnMovie");
        Ext::movieStartPlaying();
        end();
        player.tap("btnClose");
        EXPECT_EQ(player.dialogs().size(), 0u);
    }
    EXPECT_EQ(data.getPoint(), 0);
}

TEST_F(Shop, OnlyTheFirstListOfShopAndMakeoverBringsAnInterstitial) {
    turnOnInterstitials();
    startGame();
    openShop(1, 1);
    player.wait(1.4s);
    // Three lists were opened on the way to the items, but a single interstitial came. The
    // makeover adds one more to the running total.
    EXPECT_EQ(interstitialsShown(), 1u);
    player.tap("btnClose");
    openMakeover(1);
    player.wait(1.4s);
    EXPECT_EQ(interstitialsShown(), 2u);
}

TEST_F(Shop, InTheTutorialLetsOnlyTheExpectedTapsThrough) {
    // Stage 1 has its half-price day on a Monday, yet in the tutorial neither the sale sign nor
    // its mark may show.
    data.setDebugWeek(kMonday);
    data.setMoney(900);
    java.videoReady = true;
    startGame();
    player.tap("btnMenu");
    const int& advances = pretendTutorialAt(tutorial::kOpenShop);
    player.tap("btnShop");
    EXPECT_EQ(advances, 1);
    const int& repeats = countPosts(notice::kTutorialShow);
    EXPECT_FALSE(player.sees("imgSale") || player.sees("imgSaleMark1"));
    // The first three are ignored and btn1 opens the categories. By then the money stands at 500
    // instead of the 900 set above.
    for (const char* button : {"btn2", "btn3", "btnClose", "btn1"}) player.tap(button);
    EXPECT_EQ(data.getMoney(), 500);
    EXPECT_EQ(advances, 2);

    // Between two steps even the right tap is ignored: the category list is still on top below,
    // and the count reaches 3 only with the later pick.
    pick(1);
    pretendTutorialAt(tutorial::kPickShopCategory);
    pick(2);
    player.poke("btnRight");
    player.tap("btnBack");
    player.tap("btnClose");
    EXPECT_EQ(player.dialogs().size(), 2u);
    pick(1);
    EXPECT_EQ(advances, 3);

    pretendTutorialAt(tutorial::kPickShopItem);
    // The video is ready, but the tutorial does not let it start.
    player.tap("btnMovie");
    EXPECT_THAT(java.callsOf("adfurikunShowVideo"), IsEmpty());
    // Wrong choices in this step are answered with a message rather than silence, and each message
    // is confirmed before going on.
    pick(kGoldItem);
    EXPECT_EQ(player.find<CommonDialog>().key(), "tutorialShopGoldButterflyError");
    player.confirm();
    player.tap("btnBuy");
    player.tap("btnClose");
    EXPECT_EQ(player.find<CommonDialog>().key(), "tutorialShopError");
    player.confirm();
    askFor(7);
    EXPECT_EQ(advances, 4);

    pretendTutorialAt(tutorial::kConfirmPurchase);
    player.tap("btnClose");
    // Closing the confirmation puts the tutorial back to picking an item and posts kTutorialShow
    // once, so the purchase can be asked for again.
    EXPECT_EQ(data.getTutorialNo(), tutorial::kPickShopItem);
    EXPECT_EQ(repeats, 1);
    player.tap("btnBuy");
    pretendTutorialAt(tutorial::kConfirmPurchase);
    player.tap("btnYes");
    EXPECT_TRUE(data.hasInteriorItem(1, "kotatsu", 7));
    pretendTutorialAt(tutorial::kCloseReceipt);
    player.tap("btnClose");
    // Three more than before the detour: asking again, btnYes and closing the receipt.
    EXPECT_EQ(advances, 7);

    pretendTutorialAt(tutorial::kCloseShop);
    player.tap("btnBuy");
    player.tap("btnBack");
    // Neither button did anything, so all three lists are still open for the close that ends the
    // step.
    EXPECT_EQ(player.dialogs().size(), 3u);
    player.tap("btnClose");
    EXPECT_EQ(player.dialogs().size(), 0u);
    EXPECT_EQ(advances, 8);
}

}  // namespace
