/*
 * Furnishes a stage from the makeover lists and checks both the picture on the stage and the saved
 * setting. Owning and placing are separate: buying, or data.setInteriorItem, makes a tile appear
 * in the item list, and btnSetting there places the picked tile. The way leads from the category
 * list to the item list and on to ItemSetDialog, which reports the placing. Further tests cover
 * drags, unusable saved numbers and the tutorial, and a parameterized one buys and places the
 * items of each stage.
 */
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/shop/ItemSetDialog.h"
#include "tests/game/shop/ShopTest.h"

using namespace engine;
using namespace common;
using testing::ElementsAre;

namespace {

using Makeover = ShopTest;

TEST_F(Makeover, WhatIsBoughtInEitherCurrencyFurnishesTheStageForGood) {
    data.setMoney(kCheapPrice);
    // Exactly the two prices, so both purses have to end at 0.
    data.setPoint(kGoldPrice);
    startGame();
    openShop(1, 1);
    buy(kCheapItem);
    buy(kGoldItem);
    player.tap("btnClose");
    EXPECT_EQ(player.reads("textMoney"), "0");
    EXPECT_EQ(player.reads("textPoint"), "0");
    // Buying places nothing: the stage still shows item 1.
    EXPECT_TRUE(player.seesPicture("kotatsu_1.png"));

    for (const int itemNo : {kCheapItem, kGoldItem}) {
        const std::string picture = fillFormat("kotatsu_%d.png", itemNo);
        openMakeover(1);
        // Item 1, which was never bought, and the two purchases.
        EXPECT_EQ(tiles().size(), 3u);
        place(itemNo);
        player.tap("btnClose");
        EXPECT_EQ(player.dialogs().size(), 0u);
        EXPECT_TRUE(player.seesPicture(picture));
        // The picture has to come back from the save, not just from memory.
        player.relaunch();
        EXPECT_TRUE(player.seesPicture(picture));
    }
}

TEST_F(Makeover, PlacesOnlyWithItsButton) {
    for (const int itemNo : {3, kGoldItem}) data.setInteriorItem(1, "kotatsu", itemNo, true);
    startGame();
    player.openFromMenu("btnMakeover");
    host.saveScreen("ItemCategoryListDialog");
    pick(1);
    const Vec2 start = player.middleOf(tile(3));
    player.touch(TouchEventType::Began, start);
    // A touched tile dims at once. Moving the finger by 40 turns the touch into a drag, so the
    // tile brightens again and item 1 stays selected.
    EXPECT_EQ(tile(3).opacity(), 150);
    player.touch(TouchEventType::Moved, start + Vec2{0, 40});
    player.touch(TouchEventType::Ended, start + Vec2{0, 40});
    EXPECT_EQ(tile(3).opacity(), 255);
    EXPECT_THAT(tilesWith("selectFrame"), ElementsAre(1));

    pick(3);
    EXPECT_THAT(tilesWith("selectFrame"), ElementsAre(3));
    // Leaves with item 3 picked but not placed, so the setting is still 1.
    player.tap("btnBack");
    EXPECT_EQ(player.dialogs().size(), 1u);
    EXPECT_EQ(data.getInteriorItemSettingNo(1, "kotatsu"), 1);

    pick(1);
    pick(kGoldItem);
    // Worked out once, so the second and third tap hit the same spot after the dialog has opened,
    // and must not open another.
    const Vec2 button = player.middleOf(player.find("btnSetting"));
    for (int i = 0; i < 3; ++i) player.tapAt(button);
    EXPECT_EQ(player.all<ItemSetDialog>().size(), 1u);
    EXPECT_EQ(player.reads("textItemName"), "三花猫被炉");
    host.saveScreen("ItemSetDialog");
    player.tap("btnClose");
    EXPECT_EQ(player.pictureOf("imgSetItemIcon"), ItemCategory::of(1, 1).icon(kGoldItem));
    host.saveScreen("ItemListDialog");
    player.tap("btnBack");
    player.tap("btnClose");
    EXPECT_EQ(player.dialogs().size(), 0u);
}

TEST_F(Makeover, ASavedItemThatDoesNotExistCountsAsTheFirst) {
    startGame(3);
    const std::string key = ItemCategory::of(3, 1).key();
    player.openFromMenu("btnMakeover");
    // Below the range, at zero and above it. In each case the list selects item 1, and btnSetting,
    // with nothing else picked, replaces the bad number by 1.
    for (const int savedItem : {-1, 0, 99}) {
        data.setInteriorItemSettingNo(3, key, savedItem);
        pick(1);
        EXPECT_THAT(tilesWith("selectFrame"), ElementsAre(1));
        if (savedItem == 0) host.saveScreen("ItemListDialog-short");
        player.tap("btnSetting");
        EXPECT_EQ(data.getInteriorItemSettingNo(3, key), 1);
        player.tap("btnClose");
        player.tap("btnBack");
    }
}

TEST_F(Makeover, InTheTutorialLetsOnlyTheExpectedTapsThrough) {
    data.setInteriorItem(1, "kotatsu", 2, true);
    startGame();
    // Hidden by hand here, so the last check can tell that closing the makeover shows the layer
    // again.
    scene().butterflyLayer->setVisible(false);
    player.openFromMenu("btnMakeover");

    // The reference goes on counting through the later calls of pretendTutorialAt, so the numbers
    // below are totals: 4 after category, item, placing and notice, 5 after the close.
    const int& advances = pretendTutorialAt(tutorial::kPickMakeoverCategory);
    pick(2);
    player.tap("btnClose");
    EXPECT_EQ(player.dialogs().size(), 1u);
    pick(1);
    pretendTutorialAt(tutorial::kPickMakeoverItem);
    for (const char* button : {"btnSetting", "btnBack", "btnClose"}) player.tap(button);
    // All three buttons were ignored: the category list and the item list are both still open.
    EXPECT_EQ(player.dialogs().size(), 2u);
    pick(2);
    pretendTutorialAt(tutorial::kPlaceItem);
    // Ignored in this step, so btnSetting places item 2, picked in the step before.
    pick(1);
    player.tap("btnSetting");
    EXPECT_EQ(data.getInteriorItemSettingNo(1, "kotatsu"), 2);
    pretendTutorialAt(tutorial::kClosePlacedNotice);
    player.tap("btnClose");
    EXPECT_EQ(advances, 4);

    pretendTutorialAt(tutorial::kCloseMakeover);
    player.tap("btnBack");
    player.tap("btnClose");
    EXPECT_EQ(player.dialogs().size(), 0u);
    EXPECT_EQ(advances, 5);
    EXPECT_TRUE(scene().butterflyLayer->isVisible());
}

// The parameter is the number of the stage.
class EveryItem : public ShopTest, public testing::WithParamInterface<int> {};

TEST_P(EveryItem, CanBeBoughtAndPlaced) {
    const int stageNo = GetParam();
    data.setMoney(1000000);
    data.setPoint(1000000);
    startGame(stageNo);
    for (int categoryNo = 1; categoryNo <= ItemCategory::countOf(stageNo); ++categoryNo) {
        const ItemCategory category = ItemCategory::of(stageNo, categoryNo);
        // Renewed for each category, so that no bonus game comes up during the long run of
        // purchases.
        data.setLastBonusTime();
        openShop(stageNo, categoryNo);
        // Starts at 2, because item 1 is there from the beginning; the placing below includes it.
        for (int itemNo = 2; itemNo <= category.itemCount(); ++itemNo) buy(itemNo);
        player.tap("btnClose");

        openMakeover(categoryNo);
        for (int itemNo = 1; itemNo <= category.itemCount(); ++itemNo) {
            place(itemNo);
            EXPECT_EQ(data.getInteriorItemSettingNo(stageNo, category.key()), itemNo) << category.key();
        }
        player.tap("btnClose");
    }
}

// The end of Range is exclusive, so the + 1 brings in the last stage. The number of the stage
// becomes the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Stage, EveryItem, testing::Range(1, kStageCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
