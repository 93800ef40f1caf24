#include "Classes/Ext/NativeCallbacks.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/shop/ShopConfirmDialog.h"
#include "Classes/dialogs/shop/ShopItemListDialog.h"
#include "tests/game/shop/ShopTest.h"

using namespace engine;
using namespace common;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Shop = ShopTest;

TEST_F(Shop, PricesFollowTheWeekdayAndTheInstalledApps) {
    const struct {
        int weekday, stageNo, partnerApp, base, price;
    } cases[] = {
        {kTuesday, 1, 0, 90, 90},  {kMonday, 2, 0, 90, 90},     {kSunday, 1, 2, 90, 90},
        {kMonday, 1, 0, 99, 49},   {kWednesday, 2, 0, 150, 75}, {kWednesday, 2, 0, 1, 1},
        {kFriday, 3, 1, 150, 75},  {kThursday, 3, 3, 100, 70},  {kThursday, 3, 3, 90, 62},
        {kMonday, 2, 2, 350, 244}, {kFriday, 3, 3, 99, 19},     {kMonday, 1, 1, 3, 1},
    };
    for (const auto& [weekday, stageNo, partnerApp, base, price] : cases) {
        data.setDebugWeek(weekday);
        java.installedApps.clear();
        if (partnerApp) installPartnerApp(partnerApp);
        EXPECT_EQ(shop::priceOf({{"point", base}}, shop::discountToday(stageNo)).amount, price)
            << base << " on weekday " << weekday << " for stage " << stageNo;
    }
}

TEST_F(Shop, SellsAnItemOnceHoweverFastTheTaps) {
    data.setMoney(1234567);
    startGame();
    openFromMenu("btnShop");
    host.saveScreen("ShopStageListDialog");
    player.tap("btn1");
    host.saveScreen("ShopCategoryListDialog");
    pick(1);
    EXPECT_EQ(player.reads("textMoney"), "1,234,567");
    player.tap("btnBuy");
    EXPECT_FALSE(player.sees<ShopConfirmDialog>());

    const auto hammer = [&](std::string_view button) {
        const Vec2 place = player.middleOf(player.find(button));
        for (int i = 0; i < 4; ++i) player.tapAt(place);
    };
    pick(3);
    pick(kCheapItem);
    hammer("btnBuy");
    EXPECT_EQ(player.all<ShopConfirmDialog>().size(), 1u);
    EXPECT_EQ(data.getMoney(), 1234567);
    host.saveScreen("ShopConfirmDialog");
    hammer("btnYes");
    EXPECT_TRUE(player.seesText("感谢购买。"));
    host.saveScreen("ShopConfirmDialog-bought");
    player.tap("btnClose");
    EXPECT_EQ(player.reads("textMoney"), "1,234,537");
    EXPECT_THAT(tilesWith("imgSoldOut"), ElementsAre(kCheapItem));
    EXPECT_THAT(tilesWith("selectFrame"), ElementsAre(kCheapItem));
    host.saveScreen("ShopItemListDialog");

    player.tap("btnBuy");
    player.tap("btnYes");
    EXPECT_EQ(player.find<CommonDialog>().key(), "shopHave");
    EXPECT_TRUE(player.sees<ShopConfirmDialog>());
    EXPECT_EQ(data.getMoney(), 1234537);
}

TEST_F(Shop, TooLittleOfTheRightCurrencyChangesNothing) {
    startGame();
    openShop(1, 1);
    const struct {
        int itemNo, money, points;
        const char* message;
    } cases[] = {{kCheapItem, kCheapPrice - 1, 999, "shopShortage"},
                 {kGoldItem, 999, kGoldPrice - 1, "shopShortagePoint"}};
    for (const auto& [itemNo, money, points, message] : cases) {
        data.setMoney(money);
        data.setPoint(points);
        askFor(itemNo);
        player.tap("btnYes");
        EXPECT_EQ(player.find<CommonDialog>().key(), message);
        EXPECT_FALSE(player.sees<ShopConfirmDialog>());
        EXPECT_FALSE(data.hasInteriorItem(1, "kotatsu", itemNo));
        EXPECT_EQ(data.getMoney(), money);
        EXPECT_EQ(data.getPoint(), points);
        player.confirm();
    }
}

TEST_F(Shop, AnItemWithoutAPriceIsNotGivenAway) {
    startGame();
    openShop(1, 1);
    const ValueMap item{{"name", "被炉"}, {"iconPathName", "padlock.png"}};
    show(ShopConfirmDialogCreator::createLayer(
        1, 2, ValueMap{{"key", "kotatsu"}, {"items", ValueMap{{"2", item}}}}));
    EXPECT_TRUE(seesPicture("padlock.png"));
    player.tap("btnYes");
    EXPECT_EQ(openDialogs(), 3);
    EXPECT_FALSE(data.hasInteriorItem(1, "kotatsu", 2));
}

TEST_F(Shop, ChargesThePriceThatItShowedBeforeMidnight) {
    host.setTime(timeOf(2026, 12, 21, 23, 59));  // A Monday.
    data.setMoney(100);
    startGame();
    openShop(1, 1);
    askFor(kCheapItem);
    EXPECT_EQ(player.reads("textPrice"), "15");
    host.skipTime(2min);
    player.tap("btnYes");
    EXPECT_EQ(data.getMoney(), 85);
}

TEST_F(Shop, MarksWhatIsCheaperToday) {
    data.setDebugWeek(kWednesday);
    data.setMoney(1234567);
    data.setPoint(1234567);
    startGame();
    openFromMenu("btnShop");
    EXPECT_FALSE(player.sees("imgSaleMark1") || player.sees("imgSaleMark3"));
    EXPECT_EQ(player.find<Sprite>("imgSaleMark2").picture(), "sale_mark_stage.png");
    EXPECT_EQ(player.find("imgSale").position().y, player.find("btn2").position().y);
    player.tap("btnClose");

    installPartnerApp(2);
    installPartnerApp(3);
    openFromMenu("btnShop");
    EXPECT_EQ(player.find<Sprite>("imgSaleMark2").picture(), "sale_mark80_stage.png");
    EXPECT_EQ(player.find<Sprite>("imgSaleMark3").picture(), "sale_mark30_stage.png");
    host.saveScreen("ShopStageListDialog-sale");

    player.tap("btn3");
    pick(1);
    EXPECT_TRUE(seesPicture("sale_mark30_item.png"));
    EXPECT_FALSE(seesPicture("shop_sale.png"));
    player.tap("btnBack");
    player.tap("btnLeft");
    EXPECT_TRUE(seesPicture("shop_sale.png"));
    host.saveScreen("ShopCategoryListDialog-sale");
    pick(1);
    EXPECT_TRUE(seesPicture("sale_mark80_item.png"));
    buy(2);
    pick(3);
    host.saveScreen("ShopItemListDialog-sale");
    player.tap("btnBuy");
    host.saveScreen("ShopConfirmDialog-sale");
}

TEST_F(Shop, DraggingAListScrollsItAndPicksNothing) {
    startGame();
    openFromMenu("btnShop");
    player.tap("btn1");
    const auto dragUpFrom = [&](int tag) {
        const Vec2 start = player.middleOf(tile(tag));
        player.drag(start, start + Vec2{0, 60}, 1s);
        player.wait(1s);
        EXPECT_GT(player.middleOf(tile(tag)).y, start.y + 30);
    };
    dragUpFrom(1);
    EXPECT_FALSE(player.sees<ShopItemListDialog>());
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
    for (Node* dialog : player.all<ModalLayer>())
        EXPECT_EQ(player.middleOf(dialog->child("imgDialog")), player.middleOf(player.find("imgDialog")));
    player.tap("btnBack");
    EXPECT_EQ(openDialogs(), 2);

    const auto arrowShows = [&](const char* name) {
        return player.find("imgDialog").child(name).isVisible();
    };
    EXPECT_FALSE(arrowShows("btnLeft"));
    player.tap("btnRight", 2);
    EXPECT_TRUE(seesPicture(ItemCategory::of(3, 1).icon(1)));
    EXPECT_FALSE(arrowShows("btnRight"));
    player.tap("btnBack");
    EXPECT_EQ(openDialogs(), 1);

    player.tap("btn2");
    EXPECT_EQ(openDialogs(), 1) << "the stage buttons rest for a second";
    player.wait(1s);
    player.tap("btn2");
    EXPECT_TRUE(seesPicture(ItemCategory::of(2, 1).icon(1)));
    EXPECT_EQ(resumes, 0);
    player.tap("btnClose");
    EXPECT_EQ(openDialogs(), 0);

    openShop(3, 1);
    player.tap("btnClose");
    EXPECT_EQ(openDialogs(), 0);
    openFromMenu("btnShop");
    player.tap("btnClose");
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_EQ(resumes, 3);
}

TEST_F(Shop, OffersOneVideoAnHourAndPaysItsOwnReward) {
    startGame();
    openShop(1, 1);
    EXPECT_FALSE(player.sees("btnMovie"));
    const auto reopen = [&] {
        player.tap("btnClose");
        openShop(1, 1);
    };
    java.videoReady = true;
    reopen();
    EXPECT_TRUE(player.seesText("每小时能够"));
    player.wait(5.1s);
    EXPECT_TRUE(player.seesText("只有看到的人"));
    host.saveScreen("ShopItemListDialog-video");

    saved::kMovieCharacter.set(true);  // As a movie character's video that was skipped leaves it.
    player.tap("btnMovie");
    EXPECT_EQ(java.callsOf("adfurikunShowVideo").size(), 1u);
    EXPECT_FALSE(player.sees("btnMovie"));
    Ext::movieStartPlaying();
    Ext::movieFinishedPlaying();
    Ext::movieAdClose();
    player.tap("btnClose");
    EXPECT_EQ(player.reads("textPoint"), "10");

    reopen();
    EXPECT_FALSE(player.sees("btnMovie"));
    host.skipTime(1h);
    reopen();
    EXPECT_TRUE(player.sees("btnMovie"));
}

TEST_F(Shop, ASkippedOrFailedVideoPaysNothingAndIsOfferedAgain) {
    java.videoReady = true;
    startGame();
    for (const auto end : {Ext::movieAdClose, Ext::movieFailedPlaying, Ext::movieAdClose}) {
        openShop(1, 1);
        player.tap("btnMovie");
        Ext::movieStartPlaying();
        end();
        player.tap("btnClose");
        EXPECT_EQ(openDialogs(), 0);
    }
    EXPECT_EQ(data.getPoint(), 0);
}

TEST_F(Shop, OnlyTheFirstListOfShopAndMakeoverBringsAnInterstitial) {
    adConfiguration = R"({"status": 201, "3": [{"ad_network_id": "9", "frequency": "0"},
                                               {"ad_network_id": "9", "frequency": "100"}]})";
    startGame();
    openShop(1, 1);
    player.wait(1.4s);
    EXPECT_EQ(java.callsOf("showIntersZucksAd").size(), 1u);
    player.tap("btnClose");
    openMakeover(1);
    player.wait(1.4s);
    EXPECT_EQ(java.callsOf("showIntersZucksAd").size(), 2u);
}

TEST_F(Shop, InTheTutorialLetsOnlyTheExpectedTapsThrough) {
    data.setDebugWeek(kMonday);
    data.setMoney(900);
    java.videoReady = true;
    startGame();
    player.tap("btnMenu");
    standAtStep(tutorial::kOpenShop);
    player.tap("btnShop");
    const int& advances = countPosts(notice::kTutorialNextShow);
    const int& repeats = countPosts(notice::kTutorialShow);
    EXPECT_FALSE(player.sees("imgSale") || player.sees("imgSaleMark1"));
    for (const char* button : {"btn2", "btn3", "btnClose", "btn1"}) player.tap(button);
    EXPECT_EQ(data.getMoney(), 500);
    EXPECT_EQ(advances, 1);

    pick(1);
    standAtStep(tutorial::kPickShopCategory);
    pick(2);
    player.tapAt(player.middleOf(player.find("btnRight")));
    player.tap("btnBack");
    player.tap("btnClose");
    EXPECT_EQ(openDialogs(), 2);
    pick(1);
    EXPECT_EQ(advances, 2);

    standAtStep(tutorial::kPickShopItem);
    player.tap("btnMovie");
    EXPECT_THAT(java.callsOf("adfurikunShowVideo"), IsEmpty());
    pick(kGoldItem);
    EXPECT_EQ(player.find<CommonDialog>().key(), "tutorialShopGoldButterflyError");
    player.confirm();
    player.tap("btnBuy");
    player.tap("btnClose");
    EXPECT_EQ(player.find<CommonDialog>().key(), "tutorialShopError");
    player.confirm();
    askFor(7);
    EXPECT_EQ(advances, 3);

    standAtStep(tutorial::kConfirmPurchase);
    player.tap("btnClose");
    EXPECT_EQ(data.getTutorialNo(), tutorial::kPickShopItem);
    EXPECT_EQ(repeats, 1);
    player.tap("btnBuy");
    standAtStep(tutorial::kConfirmPurchase);
    player.tap("btnYes");
    EXPECT_TRUE(data.hasInteriorItem(1, "kotatsu", 7));
    standAtStep(tutorial::kCloseReceipt);
    player.tap("btnClose");
    EXPECT_EQ(advances, 6);

    standAtStep(tutorial::kCloseShop);
    player.tap("btnBuy");
    player.tap("btnBack");
    EXPECT_EQ(openDialogs(), 3);
    player.tap("btnClose");
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_EQ(advances, 7);
}

}  // namespace
