/*
 * Shows one stage's categories as tiles and opens the item list of the one that is picked. The
 * dialog stays beneath that list and hears from it by notices: going back restores the back
 * button, closing the shop hides this dialog as well. The arrows open a new dialog for the
 * neighbouring stage instead of refilling this one.
 */
#include "Classes/dialogs/shop/ShopCategoryListDialog.h"

#include "Classes/common/Balances.h"
#include "Classes/common/Common.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/shop/Dressing.h"
#include "Classes/dialogs/shop/ShopItemListDialog.h"
#include "Classes/dialogs/shop/TileGrid.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

namespace {

constexpr TileGrid::Style kGrid{.leftColumn = 135, .rowHeight = 310, .press = Tile::Press::Plain};

}  // namespace

void ShopCategoryListDialog::onEnter() {
    Dialog::onEnter();
    observe(notice::kShopDialogClose, &ShopCategoryListDialog::listPageCloseCallback);
    observe(notice::kShopListDialogBack, &ShopCategoryListDialog::listPageBackCallback);
    shop::addSheets(stageNo_);

    auto& panel = child<Sprite>("imgDialog");
    panel.addChild(Balances::create());
    backButton_ = &panel.child<Button>("btnBack");
    bind(*backButton_, &ShopCategoryListDialog::onClose);
    bind(panel.child<Button>("btnClose"), &ShopCategoryListDialog::onClose);
    // Each arrow is paired with the stage at which it has nowhere left to go: the left one is
    // hidden at stage 1, the right one at kStageCount.
    for (const auto& [name, lastStage] : {std::pair{"btnLeft", 1}, {"btnRight", kStageCount}}) {
        auto& arrow = panel.child<Button>(name);
        bind(arrow, &ShopCategoryListDialog::menuTouchEvent);
        arrow.setVisible(stageNo_ != lastStage);
        arrow.setEnabled(!tutorial::isRunning());
    }
    panel.child("imgSale").setVisible(shop::isOnSale(stageNo_));
    shop::say(panel, "要买什么？");
    TileGrid::showCategories(panel.child<ScrollView>("scrollView"), kGrid, stageNo_,
                             std::bind_front(&ShopCategoryListDialog::iconTouchEvent, this));
}

void ShopCategoryListDialog::iconTouchEvent(int categoryNo) {
    trace("menuTouchEvent", categoryNo);
    // During the tutorial one category at one step is meant to pass; the test comes before the
    // sound, so a refused tap stays silent.
    if (!tutorial::admits(categoryNo == tutorial::kCategoryNo && tutorial::isAt(tutorial::kPickShopCategory)))
        return;
    Sounds::playSE(sound::kConfirm);
    ShopItemListDialogCreator::createLayer(stageNo_, ItemCategory::of(stageNo_, categoryNo))->showPriority();
    // Stays hidden until the item list posts kShopListDialogBack.
    backButton_->setVisible(false);
}

void ShopCategoryListDialog::menuTouchEvent(Button& sender) {
    trace("menuTouchEvent", sender.name());
    Sounds::playSE(sound::kConfirm);
    const StageNo neighbour =
        Common::getNextNumber(stageNo_, kStageCount, 1, sender.name() == "btnRight", false);
    ShopCategoryListDialogCreator::createLayer(neighbour)->showPriority();
    hide();
}

void ShopCategoryListDialog::onClose(Button& sender) {
    trace("onNo");
    if (tutorial::isRunning()) return;
    // Back closes this dialog alone and posts nothing, so the stage list beneath stays open.
    if (&sender == backButton_) return close();
    Sounds::playSE(sound::kConfirm);
    // No close() is needed here, because this dialog observes the notice itself and hides in the
    // callback, as the stage list does.
    notifications::post(notice::kShopDialogClose);
}
