/*
 * Lets the player choose a stage to shop for and marks the stages that have a discount. onEnter
 * binds the buttons and has showSales set up the banner and marks once per opening. A tap on a
 * stage puts a ShopCategoryListDialog above this dialog, after which stage buttons rest briefly.
 * When a list above posts kShopDialogClose, this dialog hides too.
 */
#include "Classes/dialogs/shop/ShopStageListDialog.h"

#include "Classes/common/Balances.h"
#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/shop/Dressing.h"
#include "Classes/dialogs/shop/ShopCategoryListDialog.h"
#include "engine/base/Text.h"
#include "engine/ui/PageView.h"

using namespace engine;
using namespace common;

namespace {

/// Enough for any item that the tutorial lets the player choose.
constexpr int kTutorialMoney = 500;
// How long the stage buttons ignore touches after one of them has opened a list.
constexpr float kStageButtonRest = 1;

std::string stageButton(StageNo stageNo) { return format("btn%d", stageNo); }

// Reverses stageButton by trying each stage's name: btn3 gives 3, and a name that matches none
// gives 1.
StageNo stageOf(const Button& button) {
    for (StageNo stageNo = 1; stageNo <= kStageCount; ++stageNo) {
        if (button.name() == stageButton(stageNo)) return stageNo;
    }
    return 1;
}

}  // namespace

void ShopStageListDialog::onEnter() {
    Dialog::onEnter();
    observe(notice::kShopDialogClose, &ShopStageListDialog::listPageCloseCallback);
    auto& panel = child<Sprite>("imgDialog");
    auto& page = panel.child<PageView>("pageView").child("layoutPanel");
    panel.addChild(Balances::create());
    bind(panel.child<Button>("btnClose"), &ShopStageListDialog::onClose);
    // The cast is to a reference and throws on a mismatch, so the layout may hold nothing but
    // buttons in this node.
    for (const auto& button : page.child("buttons").children())
        bind(dynamic_cast<Button&>(*button), &ShopStageListDialog::iconTouchEvent);
    // All stages fit on one page.
    for (const char* name : {"btnLeft", "btnRight"}) {
        auto& arrow = panel.child<Button>(name);
        bind(arrow, &ShopStageListDialog::menuTouchEvent);
        arrow.setVisible(false);
    }
    showSales(page);
    shop::say(panel, "欢迎光临，\n请问要查看\n哪个地方的商品？");
}

// Banner and marks follow different rules. The banner belongs to the sale day alone, while a mark
// also appears for the app bonus, so a stage can have a mark without the banner. During the
// tutorial both are hidden.
void ShopStageListDialog::showSales(Node& page) {
    auto& banner = page.child("imgSale");
    auto& marks = page.child("saleMarks");
    banner.setVisible(Common::isShopSale() && !tutorial::isRunning());
    marks.setVisible(!tutorial::isRunning());
    for (StageNo stageNo = 1; stageNo <= kStageCount; ++stageNo) {
        // Only the height changes, to that of the sale stage's button; the banner keeps its
        // horizontal place.
        if (shop::isOnSale(stageNo))
            banner.setPosition(
                {banner.position().x, page.child("buttons").child(stageButton(stageNo)).position().y});
        const int discount = shop::discountToday(stageNo);
        auto& mark = marks.child<Sprite>(format("imgSaleMark%d", stageNo));
        mark.setVisible(discount > 0);
        // A picture is chosen by the summed discount, for instance 30, 50 or 80, and none is asked
        // for at 0.
        if (discount > 0) mark.setPicture(shop::stageSaleMark(discount));
    }
}

void ShopStageListDialog::iconTouchEvent(Button& sender) {
    // Keeps a quick second tap from stacking another list on the first.
    if (!stageButtonsEnabled_) return;
    trace("iconTouchEvent", sender.name());
    if (tutorial::isRunning()) {
        // Returns before the rest begins, so the right button answers at once after a wrong tap.
        if (sender.name() != stageButton(1)) return;
        // Sets the balance to this amount instead of adding to it.
        DataManager::getInstance()->setMoney(kTutorialMoney);
        ShopCategoryListDialogCreator::createLayer(1)->showPriority();
        // Only now, so that the next step's message lies above the list.
        tutorial::advance();
    } else {
        Sounds::playSE(sound::kConfirm);
        ShopCategoryListDialogCreator::createLayer(stageOf(sender))->showPriority();
    }
    stageButtonsEnabled_ = false;
    runAfter(kStageButtonRest, [this] { stageButtonsEnabled_ = true; });
}

void ShopStageListDialog::menuTouchEvent(Button& sender) {
    trace("menuTouchEvent", sender.name());
    Sounds::playSE(sound::kConfirm);
    auto& pages = sender.parent()->child<PageView>("pageView");
    const bool forward = sender.name() == "btnRight";
    // Pages count from 0, so the last one is pageCount() - 1.
    pages.scrollToPage(Common::getNextNumber(pages.currentPage(), pages.pageCount() - 1, 0, forward, false));
}

void ShopStageListDialog::onClose() { closeUnlessInTutorial(); }
