/*
 * Checks the items on sale in stages 1 to 3: their numbering, icons, prices and the few numbers
 * that matter to the game. Tests read categories from the room table and compare the icon names
 * with the frames of the stage's shop sheet. Categories and items are reached by number with at(),
 * so a gap in the numbering throws and fails the test.
 */
#include "Classes/common/FillFormat.h"
#include "tests/content/Baked.h"

using namespace engine;
using namespace testing;
using common::fillFormat;

namespace content {
namespace {

using Items = Baked;

TEST_F(Items, EveryItemHasAnIconAndAllButTheFirstOnePrice) {
    // A row holds a stage and the exact number of its categories.
    for (const auto& [stage, count] : {std::pair{1, 14}, {2, 12}, {3, 10}}) {
        const Names icons = framesOf({fillFormat("res/shop/shop_item_%d.plist", stage)});
        const ValueMap& categories = room(stage).at("itemCategories").asMap();
        EXPECT_EQ(std::ssize(categories), count);
        for (int no = 1; no <= count; ++no) {
            const ValueMap& category = categories.at(no).asMap();
            const ValueMap& all = category.at("items").asMap();
            EXPECT_GE(all.size(), 6u);
            for (int itemNo = 1; itemNo <= std::ssize(all); ++itemNo) {
                // The category gives a pattern and the item number fills it, so icons must follow
                // the numbering of the items.
                const std::string icon = fillFormat(category.at("iconPathPattern").asString(), itemNo);
                const ValueMap& item = all.at(itemNo).asMap();
                EXPECT_TRUE(icons.contains(icon)) << icon;
                // Counts the currencies with a price above zero, where a missing one is 0. An item
                // from the second on must have exactly one, money or points but not both, and the
                // first must be free.
                const int prices = (item.get("money", 0).asInt() > 0) + (item.get("point", 0).asInt() > 0);
                EXPECT_EQ(prices, itemNo > 1 ? 1 : 0) << icon;
            }
        }
    }
}

TEST_F(Items, TheNumbersWithEffectsOfTheirOwnExist) {
    const std::tuple<int, const char*, int> special[]{
        {1, "wall", 12},         {1, "clock", 12}, {1, "bed", 12}, {2, "wall", 12}, {2, "wallItem", 5},
        {2, "pictureStand", 10}, {3, "house", 11}, {3, "car", 12}, {3, "wood", 5}};
    // items() throws for an unknown key, so a row fails both when its category is gone and when
    // the number is.
    for (const auto& [stage, key, no] : special) EXPECT_TRUE(items(stage, key).contains(no)) << key;
}

TEST_F(Items, TheTutorialCanPayForAKotatsu) {
    EXPECT_EQ(room(1).at("itemCategories").asMap().at(1).asMap().at("key").asString(), "kotatsu");
    const ValueMap& kotatsu = items(1, "kotatsu");
    // At least eight are needed for the loop to reach an item priced in points.
    ASSERT_GE(kotatsu.size(), 8u);
    for (int no = 2; no <= std::ssize(kotatsu); ++no) {
        const ValueMap& item = kotatsu.at(no).asMap();
        // Items 2 to 7 cost at most 500 in money, and from 8 on they have to carry a price in
        // points. The first is skipped because it is free.
        EXPECT_TRUE(no < 8 ? item.at("money").asInt() <= 500 : item.contains("point")) << no;
    }
}

}  // namespace
}  // namespace content
