/*
 * Supplies the sheets, titles, price tags and sale marks that several dialogs share. The functions
 * keep no state and work on the node they are handed, so the caller's layout must hold the
 * children they look up by name. A dialog calls addSheets before it builds tiles, whose pictures
 * come from those sheets.
 */
#include "Classes/dialogs/shop/Dressing.h"

#include "Classes/common/Common.h"
#include "Classes/common/Labels.h"

using namespace engine;
using namespace common;

namespace shop {
namespace {

constexpr const char* kPriceFont = "res/fonts/sub.fnt";
constexpr const char* kStageTitles[] = {"stage_zibunnoheya.png", "stage_living.png", "stage_niwa.png"};

// The weekday discount has no number in its file name: it gives "sale_mark_item.png", where
// another discount, say 30, gives "sale_mark30_item.png".
std::string saleMark(int discount, const std::string& place) {
    return "sale_mark" + (discount == kWeekdayDiscount ? "" : std::to_string(discount)) + "_" + place +
           ".png";
}

}  // namespace

void addSheets(StageNo stageNo) {
    frames::addSheet("res/shop/shop.plist");
    // Stages 1 and 2 draw on the same two sheets. A stage number other than 1 to 3 gets just the
    // common sheet.
    if (stageNo == 1 || stageNo == 2) {
        frames::addSheet("res/shop/shop_item_1.plist");
        frames::addSheet("res/shop/shop_item_2.plist");
    } else if (stageNo == 3) {
        frames::addSheet("res/shop/shop_item_3.plist");
    }
}

void showStageTitle(Node& panel, StageNo stageNo) {
    // Stages count from 1 and the array from 0. A number without a title leaves the layout's
    // picture as it is.
    if (stageNo < 1 || stageNo > std::ssize(kStageTitles)) return;
    panel.child<Sprite>("imgCategoryTitle").setPicture(kStageTitles[stageNo - 1]);
}

void say(Node& panel, std::string words) {
    labelFromPlaceholder(panel.child("imgGrandmother").child("imgBalloon").child<Label>("textMessage"),
                         std::move(words));
}

const char* currencyIcon(Currency currency) {
    // The "ｓ" is full-width.
    return currency == Currency::Point ? "butterfly_rare_ｓ.png" : "butterfly_ｓ.png";
}

std::string stageSaleMark(int discount) { return saleMark(discount, "stage"); }

void addSaleMark(Node& priceFrame, const Price& price) {
    if (price.discount == 0) return;
    const Size size = priceFrame.contentSize();
    // On a frame of 100 by 40 the mark sits at (100, 30).
    priceFrame.addChild(Sprite::create(saleMark(price.discount, "item")))
        .setPosition({size.width, size.height / 2 + 10});
}

void addPriceTag(Node& tile, const Price& price) {
    auto& frame = tile.addChild(Sprite::create("butterfly_waku.png"));
    frame.setName("imgPriceFrame");
    frame.setPosition({tile.contentSize().width / 2, 15});
    addSaleMark(frame, price);

    auto& icon = frame.addChild(Sprite::create(currencyIcon(price.currency)));
    icon.setName("imgPriceIcon");
    icon.setPosition({23, 23});

    auto& amount = frame.addChild(Label::create(kPriceFont, Common::numberFormat(price.amount)));
    // Anchored at its left edge, the number grows to the right, so a longer price does not run
    // back over the icon.
    amount.setAnchor({0, 0.5f});
    amount.setPosition({47.5f, 21});
    amount.setScale(0.575f);
}

}  // namespace shop
