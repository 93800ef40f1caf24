/*
 * Lays out tiles in a scroll view, for shop items or for a stage's categories. The constructor
 * sizes the view for the expected number of tiles, and add then derives each place from the
 * children already there, so a view has to be empty at the start and get its tiles in order.
 * Selection is kept in the tiles' frames, not in the grid, which is why selectItem needs only the
 * view.
 */
#include "Classes/dialogs/shop/TileGrid.h"

#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kColumns = 2;
constexpr float kColumnWidth = 275;
/// A tile hangs a tenth of its height below the top of its row, and its caption has to fit in between.
constexpr Vec2 kTileAnchor{0.5f, 1.1f};
constexpr float kCaptionLineHeight = 41;
constexpr const char* kSelectFrame = "selectFrame";

}  // namespace

TileGrid::TileGrid(ScrollView& view, const Style& style, int tileCount, Handler onPick)
    : view_(view), style_(style), onPick_(std::move(onPick)) {
    // Rounds up, so that an odd last tile gets its own row: 5 tiles make 3 rows, which at a row
    // height of 310 is 930.
    const int rows = (tileCount + kColumns - 1) / kColumns;
    view.setInnerSize({view.innerSize().width, static_cast<float>(rows) * style.rowHeight});
    // The lift is added to the current position, so a second grid on the same view would raise it
    // again.
    if (rows <= 1) view.setPosition(view.position() + Vec2{0, style.singleRowLift});
}

Tile& TileGrid::addItem(const ItemCategory& category, int itemNo) {
    Tile& tile = add(itemNo, category.icon(itemNo), category.itemName(itemNo));
    Sprite& frame = tile.addPicture("box_sentaku.png");
    frame.setName(kSelectFrame);
    frame.setVisible(false);
    return tile;
}

void TileGrid::showCategories(ScrollView& view, const Style& style, StageNo stageNo, Handler onPick) {
    const int count = ItemCategory::countOf(stageNo);
    TileGrid grid(view, style, count, std::move(onPick));
    for (int categoryNo = 1; categoryNo <= count; ++categoryNo) {
        log("ボタン作成");
        const ItemCategory category = ItemCategory::of(stageNo, categoryNo);
        grid.add(categoryNo, category.icon(common::kDefaultItem), category.name());
    }
}

// Looks for a frame in each child, so it suits views filled by addItem; category tiles have no
// such frame.
void TileGrid::selectItem(ScrollView& view, int itemNo) {
    for (const auto& tile : view.children()) tile->child(kSelectFrame).setVisible(tile->tag() == itemNo);
}

Tile& TileGrid::add(int tag, const std::string& icon, std::string name) {
    // Counted before the new tile is added. The fourth tile finds 3 children and goes to row 1,
    // column 1: with a left column of 135 that is x = 410, one row height below the top.
    const auto row = static_cast<float>(view_.childCount() / kColumns);
    const auto column = static_cast<float>(view_.childCount() % kColumns);
    Tile& tile = view_.addChild(Tile::create("box_back_item.png", tag));
    tile.setAnchor(kTileAnchor);
    tile.setPosition(
        {style_.leftColumn + column * kColumnWidth, view_.innerSize().height - row * style_.rowHeight});
    tile.onPick(style_.press, onPick_);
    tile.addPicture(icon);
    tile.addPicture("box_frame.png");
    Label& caption = tile.addCaption(std::move(name));
    caption.setLineHeight(kCaptionLineHeight);
    caption.setZ(1);  // Above the marks that are added later.
    return tile;
}
