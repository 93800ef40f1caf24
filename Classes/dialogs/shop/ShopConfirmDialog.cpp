/*
 * Shows one item at its current price and sells it for money or points. onEnter works out the
 * price once, and both showPrice and onYes go by that copy. onYes turns down owned and
 * unaffordable items before it touches a balance, then stores the purchase and announces it by
 * notices. After a sale the dialog stays open as a receipt until btnClose ends it.
 */
#include "Classes/dialogs/shop/ShopConfirmDialog.h"

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Labels.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/shop/Dressing.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

void ShopConfirmDialog::setArguments(StageNo stageNo, int itemNo, ItemCategory category) {
    stageNo_ = stageNo;
    itemNo_ = itemNo;
    category_ = std::move(category);
}

void ShopConfirmDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    bind(panel.child<Button>("btnClose"), &ShopConfirmDialog::onButton);
    bind(panel.child<Button>("btnYes"), &ShopConfirmDialog::onButton);

    auto& card = panel.child("imgSetItemBase");
    card.child<Sprite>("imgSetItemIcon").setPicture(category_.icon(itemNo_));
    panel.child<Label>("textItemName").setText(category_.itemName(itemNo_));
    price_ = shop::priceOf(category_.item(itemNo_), shop::discountToday(stageNo_));
    showPrice(card.child("imgPriceFrame"));

    auto& question = panel.child<Label>("textMessage");
    // Kept because onYes later replaces the question with the thanks.
    message_ = &labelFromPlaceholder(question, question.text(), HAlign::Center);
}

void ShopConfirmDialog::showPrice(Node& frame) {
    // Without a currency there is no icon to choose, so the layout's picture stays.
    if (price_.currency != shop::Currency::None)
        frame.child<Sprite>("imgPriceType").setPicture(shop::currencyIcon(price_.currency));
    frame.child<Label>("textPrice").setText(Common::numberFormat(price_.amount));
    shop::addSaleMark(frame, price_);
}

void ShopConfirmDialog::onButton(Button& sender) {
    trace("onButton");
    if (sender.name() == "btnYes") return onYes(sender);
    // Closing at this step means the purchase was declined, so the tutorial goes back to picking
    // an item and shows that step again.
    if (tutorial::isAt(tutorial::kConfirmPurchase)) {
        DataManager::getInstance()->setTutorialNo(tutorial::kPickShopItem);
        notifications::post(notice::kTutorialShow);
    } else {
        tutorial::advanceAt(tutorial::kCloseReceipt);
    }
    close();
}

void ShopConfirmDialog::onYes(Button& sender) {
    tutorial::advanceAt(tutorial::kConfirmPurchase);
    Sounds::playSE(sound::kConfirm);
    DataManager& data = *DataManager::getInstance();
    // The item may be owned already, as the list lets sold-out tiles be selected too. This dialog
    // then stays open beneath the message.
    if (data.hasInteriorItem(stageNo_, category_.key(), itemNo_))
        return CommonDialogCreator::createLayer(message::kShopHave)->showPriority();
    if (price_.currency == shop::Currency::None) return hide();

    const bool inMoney = price_.currency == shop::Currency::Money;
    // A balance equal to the price is enough: 35 buys an item at 35, 34 does not.
    if ((inMoney ? data.getMoney() : data.getPoint()) < price_.amount) {
        CommonDialogCreator::createLayer(inMoney ? message::kShopShortage : message::kShopShortagePoint)
            ->showPriority();
        return hide();
    }
    if (inMoney) {
        data.minusMoney(price_.amount);
    } else {
        data.minusPoint(price_.amount);
    }
    // Ownership is stored before the notices go out, because the item list reads it again as soon
    // as it hears of the purchase.
    data.setInteriorItem(stageNo_, category_.key(), itemNo_, true);
    notifications::post(notice::kInteriorItemBuy);
    notifications::post(notice::kPointUpdate);
    // With the button gone, the receipt cannot start a second purchase.
    sender.setVisible(false);
    message_->setText("感谢购买。");
}
