#pragma once

#include "Classes/dialogs/Tile.h"
#include "Classes/dialogs/shop/ItemCategory.h"
#include "engine/ui/ScrollView.h"

/// Fills a scroll view with tiles, two a row, from the top down.
class TileGrid {
public:
    struct Style {
        float leftColumn;
        float rowHeight;
        Tile::Press press;
        /// A single row would rest on the view's bottom edge, so the view is moved up by this much.
        float singleRowLift = 0;
    };
    using Handler = std::function<void(int tag)>;

    /// Makes room for that many tiles.
    TileGrid(engine::ScrollView& view, const Style& style, int tileCount, Handler onPick);

    /// Adds the tile of an item, tagged with its number and not selected.
    Tile& addItem(const ItemCategory& category, int itemNo);
    /// Fills the view with a stage's categories, tagged with their numbers.
    static void showCategories(engine::ScrollView& view, const Style& style, StageNo stageNo, Handler onPick);
    /// Frames the item with that number, and no other.
    static void selectItem(engine::ScrollView& view, int itemNo);

private:
    Tile& add(int tag, const std::string& icon, std::string name);

    engine::ScrollView& view_;
    Style style_;
    Handler onPick_;
};
