/*
 * Lists a category's items for sale, opens the confirmation for the selected one and offers a
 * video. onEnter looks up the nodes, builds the tiles and then marks the items already owned. A
 * tap on a tile only stores its number in selectedItem_; btnBuy passes that number to
 * ShopConfirmDialog, whose purchase notice comes back to itemBuyCallback. The handlers check the
 * tutorial step first, since it limits which touches are acted on.
 */
#include "Classes/dialogs/shop/ShopItemListDialog.h"

#include "Classes/Ads/AdManager.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Labels.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/shop/Dressing.h"
#include "Classes/dialogs/shop/ShopConfirmDialog.h"
#include "Classes/dialogs/shop/TileGrid.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

namespace {

constexpr TileGrid::Style kGrid{
    .leftColumn = 135, .rowHeight = 325, .press = Tile::Press::Plain, .singleRowLift = 180};
// Name under which addTiles stores the mark and setIcons finds it again.
constexpr const char* kSoldOutMark = "imgSoldOut";

constexpr const char* kVideoPatter[] = {"每小时能够\n观看一次动画。", "只有看到的人\n才知道会发生什么。"};
constexpr float kPatterSeconds = 5;

// Both the ad manager and the saved time limit have to agree.
bool isVideoDue() {
    return Ads::AdManager::canShowVideo() && DataManager::getInstance()->canShowVideoAdTimeLimit(kShopVideo);
}

}  // namespace

void ShopItemListDialog::setArguments(StageNo stageNo, ItemCategory category) {
    stageNo_ = stageNo;
    category_ = std::move(category);
}

void ShopItemListDialog::onEnter() {
    Dialog::onEnter();
    shop::addSheets(stageNo_);
    auto& panel = child<Sprite>("imgDialog");
    list_ = &panel.child<ScrollView>("scrollView");
    shopkeeper_ = &panel.child("imgGrandmother");
    balances_ = &panel.addChild(Balances::create());
    // The confirmation dialog does not know this list, so the notice is how a purchase gets here.
    observe(notice::kInteriorItemBuy, &ShopItemListDialog::itemBuyCallback);

    bind(panel.child<Button>("btnBuy"), &ShopItemListDialog::menuTouchEvent);
    bind(panel.child<Button>("btnBack"), &ShopItemListDialog::onClose);
    bind(panel.child<Button>("btnClose"), &ShopItemListDialog::onClose);
    for (const char* name : {"btnLeft", "btnRight"}) {
        auto& arrow = panel.child<Button>(name);
        bind(arrow, &ShopItemListDialog::menuTouchEvent);
        arrow.setVisible(false);
    }
    panel.child("imgSale").setVisible(shop::isOnSale(stageNo_));
    addTiles();
    // Has to follow addTiles, which creates the marks that are switched here.
    setIcons();
    offerVideo();
}

void ShopItemListDialog::addTiles() {
    // The default item is not sold, so there is one tile less than the category has items. With 7
    // items that makes 6 tiles in 3 rows, 975 high.
    TileGrid grid(*list_, kGrid, category_.itemCount() - 1,
                  std::bind_front(&ShopItemListDialog::iconTouchEvent, this));
    // Taken once for all tiles, as the discount belongs to the stage and not to the item.
    const int discount = shop::discountToday(stageNo_);
    for (int itemNo = kDefaultItem + 1; itemNo <= category_.itemCount(); ++itemNo) {
        log("ボタン作成");
        Tile& tile = grid.addItem(category_, itemNo);
        Sprite& soldOut = tile.addPicture("urikire.png");
        soldOut.setName(kSoldOutMark);
        soldOut.setPosition({213, 182});
        shop::addPriceTag(tile, shop::priceOf(category_.item(itemNo), discount));
        // Logs the percentage left to pay: a discount of 30 is logged as 70.
        if (discount > 0) log("ディスカウント:%d", 100 - discount);
    }
}

// Relies on each child of the list being a tile from addTiles, with the item number as its tag and
// a sold-out mark inside. It can run again at any time, since it sets every mark either way.
void ShopItemListDialog::setIcons() {
    const DataManager& data = *DataManager::getInstance();
    for (const auto& tile : list_->children())
        tile->child(kSoldOutMark).setVisible(data.hasInteriorItem(stageNo_, category_.key(), tile->tag()));
}

void ShopItemListDialog::offerVideo() {
    auto& words = shopkeeper_->child("imgBalloon").child<Label>("textMessage");
    // Builds a step that waits first and then changes the text.
    const auto sayLater = [&words](const char* line) {
        return act::sequence(act::delay(kPatterSeconds), act::call([&words, line] { words.setText(line); }));
    };
    // The first line is set directly because the loop begins with a wait. The second line follows
    // after 5 seconds and the first returns after 10, where the loop starts over.
    words.setText(kVideoPatter[0]);
    words.runAction(act::repeatForever(act::sequence(sayLater(kVideoPatter[1]), sayLater(kVideoPatter[0]))));

    bind(shopkeeper_->child<Button>("btnMovie"), &ShopItemListDialog::menuTouchEvent);
    if (!isVideoDue()) withdrawVideo();
}

// Nothing in this class undoes this, so the offer stays withdrawn while this list is open.
void ShopItemListDialog::withdrawVideo() {
    shopkeeper_->child("imgBalloon").child("imgMovieBtn").setColor(kGreyedOut);
    shopkeeper_->child("btnMovie").setVisible(false);
}

void ShopItemListDialog::iconTouchEvent(int itemNo) {
    trace("menuTouchEvent", itemNo);
    // A refused tap leaves the earlier selection as it was.
    if (tutorial::isAt(tutorial::kPickShopItem) && !tutorial::isOnOffer(itemNo))
        return CommonDialogCreator::createLayer(message::kTutorialShopGoldButterflyError)->showPriority();
    Sounds::playSE(sound::kConfirm);
    selectedItem_ = itemNo;
    TileGrid::selectItem(*list_, itemNo);
}

void ShopItemListDialog::menuTouchEvent(Button& sender) {
    trace("menuTouchEvent", sender.name());
    const bool buy = sender.name() == "btnBuy";
    if (tutorial::isAt(tutorial::kCloseShop)) return;
    if (tutorial::isAt(tutorial::kPickShopItem)) {
        if (!buy) return;
        // Without a selection askToBuy opens nothing, so the tutorial must not move on either. The
        // step changes before the confirmation opens.
        if (selectedItem_ > 0) tutorial::advance();
    }
    Sounds::playSE(sound::kConfirm);
    if (buy) askToBuy();
    if (sender.name() == "btnMovie") watchVideo();
}

void ShopItemListDialog::watchVideo() {
    log("动画广告");
    // Asked again at the tap, because the answer may have changed since the list was opened.
    if (isVideoDue()) {
        // A movie character's video that was cut off has left this set, and would claim the reward.
        saved::kMovieCharacter.set(false);
        Ads::AdManager::showVideo();
    }
    withdrawVideo();
}

void ShopItemListDialog::askToBuy() {
    log("是否购买？ %d", selectedItem_);
    if (selectedItem_ == 0) return;
    log("購入確認ダイアログ");
    // The category is passed on without a move, since this list still needs it for further
    // purchases.
    ShopConfirmDialogCreator::createLayer(stageNo_, selectedItem_, category_)->showPriority();
}

void ShopItemListDialog::onClose(Button& sender) {
    trace("onNo");
    const bool back = sender.name() == "btnBack";
    if (tutorial::isAt(tutorial::kPickShopItem))
        return CommonDialogCreator::createLayer(message::kTutorialShopError)->showPriority();
    // At the step that closes the shop, only btnClose meets the condition; btnBack does not.
    if (!tutorial::admits(!back && tutorial::isAt(tutorial::kCloseShop))) return;
    // Back tells the category list to show its back button again, while close hides the category
    // and stage lists. This list observes neither notice and therefore closes itself.
    notifications::post(back ? notice::kShopListDialogBack : notice::kShopDialogClose);
    close();
}

void ShopItemListDialog::itemBuyCallback() {
    // The purchase is already stored when the notice arrives, so the marks are up to date at once;
    // the balance follows a moment later.
    setIcons();
    runAfter(0.2f, [this] { balances_->setPoints(); });
}
