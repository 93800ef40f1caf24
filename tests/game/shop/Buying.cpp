/*
 * Checks what an item costs and what happens to the money, the points and the owned items when it
 * is bought. Prices come from shop::discountToday for the stage and then shop::priceOf for the
 * amount; the dialogs show the result and charge it on btnYes. The tests go through the lists to
 * the confirmation, with the weekday, clock, installed apps and purse set beforehand. They also
 * cover hurried taps, too little money, an item without a price and a change of day with the
 * confirmation open.
 */
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/shop/ShopConfirmDialog.h"
#include "tests/game/shop/ShopTest.h"

using namespace engine;
using namespace common;
using testing::ElementsAre;

namespace {

using Buying = ShopTest;

// Each stage has its half-price day, Monday, Wednesday and Friday for 1, 2 and 3, and a partner
// app with its own number that takes 30% off. Both together take off 80%, so 99 becomes 19. An app
// of another stage changes nothing.
TEST_F(Buying, PricesFollowTheWeekdayAndTheInstalledApps) {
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
        // Cleared for each case, or an app from an earlier row would still count.
        java.installedApps.clear();
        if (partnerApp) installPartnerApp(partnerApp);
        EXPECT_EQ(shop::priceOf({{"point", base}}, shop::discountToday(stageNo)).amount, price)
            << base << " on weekday " << weekday << " for stage " << stageNo;
    }
}

TEST_F(Buying, SellsAnItemOnceHoweverFastTheTaps) {
    data.setMoney(1234567);
    startGame();
    player.openFromMenu("btnShop");
    host.saveScreen("ShopStageListDialog");
    player.tap("btn1");
    host.saveScreen("ShopCategoryListDialog");
    pick(1);
    EXPECT_EQ(player.reads("textMoney"), "1,234,567");
    // Nothing is picked yet in the item list, so the button opens no confirmation.
    player.tap("btnBuy");
    EXPECT_FALSE(player.sees<ShopConfirmDialog>());

    const auto hammer = [&](std::string_view button) {
        // The place is worked out once, so the later taps land on the same spot whatever has
        // opened there since.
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
    // Four taps on btnYes took the price of 30 once: 1,234,567 - 30 = 1,234,537.
    EXPECT_EQ(player.reads("textMoney"), "1,234,537");
    EXPECT_THAT(tilesWith("imgSoldOut"), ElementsAre(kCheapItem));
    EXPECT_THAT(tilesWith("selectFrame"), ElementsAre(kCheapItem));
    host.saveScreen("ShopItemListDialog");

    // A sold-out item can still be asked for; btnYes then answers with a message, charges nothing
    // and leaves the confirmation open.
    player.tap("btnBuy");
    player.tap("btnYes");
    EXPECT_EQ(player.find<CommonDialog>().key(), "shopHave");
    EXPECT_TRUE(player.sees<ShopConfirmDialog>());
    EXPECT_EQ(data.getMoney(), 1234537);
}

TEST_F(Buying, TooLittleOfTheRightCurrencyChangesNothing) {
    startGame();
    openShop(1, 1);
    // Each row is one short in the item's own currency and has 999 of the other, which must not be
    // used to make up for it.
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
        // Closes the message, so that the next row starts from the item list again.
        player.confirm();
    }
}

TEST_F(Buying, AnItemWithoutAPriceIsNotGivenAway) {
    startGame();
    openShop(1, 1);
    // Built by hand without a price entry, as item 2 of the category.
    const ValueMap item{{"name", "被炉"}, {"iconPathName", "padlock.png"}};
    show(ShopConfirmDialogCreator::createLayer(
        1, 2, ValueMap{{"key", "kotatsu"}, {"items", ValueMap{{"2", item}}}}));
    EXPECT_TRUE(player.seesPicture("padlock.png"));
    player.tap("btnYes");
    // The three lists of the shop are left: the confirmation has closed without a message.
    EXPECT_EQ(player.dialogs().size(), 3u);
    EXPECT_FALSE(data.hasInteriorItem(1, "kotatsu", 2));
}

TEST_F(Buying, ChargesThePriceThatItShowedBeforeMidnight) {
    host.setTime(timeOf(2026, 12, 21, 23, 59));  // A Monday.
    data.setMoney(100);
    startGame();
    openShop(1, 1);
    askFor(kCheapItem);
    // Half of 30 on stage 1's Monday. Two minutes later it is Tuesday and the full price would
    // leave 70, but the 15 on display are charged and leave 85.
    EXPECT_EQ(player.reads("textPrice"), "15");
    host.skipTime(2min);
    data.setLastBonusTime();  // So that no bonus game comes up over the shop.
    player.tap("btnYes");
    EXPECT_EQ(data.getMoney(), 85);
}

TEST_F(Buying, MarksWhatIsCheaperToday) {
    data.setDebugWeek(kWednesday);
    data.setMoney(1234567);
    data.setPoint(1234567);
    startGame();
    player.openFromMenu("btnShop");
    EXPECT_FALSE(player.sees("imgSaleMark1") || player.sees("imgSaleMark3"));
    EXPECT_EQ(player.pictureOf("imgSaleMark2"), "sale_mark_stage.png");
    // The sale sign stands level with the button of the stage whose day it is.
    EXPECT_EQ(player.find("imgSale").position().y, player.find("btn2").position().y);
    player.tap("btnClose");

    installPartnerApp(2);
    installPartnerApp(3);
    // Opened afresh, so that the marks take the newly installed apps into account.
    player.openFromMenu("btnShop");
    EXPECT_EQ(player.pictureOf("imgSaleMark2"), "sale_mark80_stage.png");
    EXPECT_EQ(player.pictureOf("imgSaleMark3"), "sale_mark30_stage.png");
    host.saveScreen("ShopStageListDialog-sale");

    player.tap("btn3");
    pick(1);
    EXPECT_TRUE(player.seesPicture("sale_mark30_item.png"));
    // Stage 3 is cheaper through its app alone, and this picture goes with the weekday's sale. So
    // it is missing here and appears one stage to the left, on stage 2.
    EXPECT_FALSE(player.seesPicture("shop_sale.png"));
    player.tap("btnBack");
    player.tap("btnLeft");
    EXPECT_TRUE(player.seesPicture("shop_sale.png"));
    host.saveScreen("ShopCategoryListDialog-sale");
    pick(1);
    EXPECT_TRUE(player.seesPicture("sale_mark80_item.png"));
    buy(2);
    pick(3);
    host.saveScreen("ShopItemListDialog-sale");
    player.tap("btnBuy");
    host.saveScreen("ShopConfirmDialog-sale");
}

}  // namespace
