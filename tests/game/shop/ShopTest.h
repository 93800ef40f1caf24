#pragma once

#include "Classes/dialogs/Tile.h"
#include "Classes/dialogs/shop/ItemCategory.h"
#include "tests/game/GameTest.h"

/// A player who knows the way through the shop and the makeover.
class ShopTest : public GameTest {
protected:
    /// Of the room's first category, the kotatsu.
    static constexpr int kCheapItem = 2;
    static constexpr int kCheapPrice = 30;
    static constexpr int kGoldItem = 8;
    static constexpr int kGoldPrice = 20;

    /// Goes into the shop, as far as the items of a category.
    void openShop(int stageNo, int categoryNo);
    void openMakeover(int categoryNo);
    /// The tiles of the list on top, and one of them.
    const engine::Node::Children& tiles() const { return player.find("scrollView").children(); }
    engine::Node& tile(int tag) const;
    /// Taps a tile of the list on top, and looks at what that brings up.
    void pick(int tag);
    /// The tags of the tiles on which that mark shows.
    std::vector<int> tilesWith(std::string_view mark) const;
    void askFor(int itemNo);
    void buy(int itemNo);
    void place(int itemNo);

    void installPartnerApp(int stageNo);
};
