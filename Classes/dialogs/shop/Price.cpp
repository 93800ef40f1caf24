/*
 * Works out what an item costs: the stage's discounts are summed first, then taken off the amount
 * listed in the item's data.
 */
#include "Classes/dialogs/shop/Price.h"

#include "Classes/common/Common.h"

using namespace engine;
using namespace common;

namespace shop {

bool isOnSale(StageNo stageNo) { return Common::isShopSale() && Common::getShopSaleStageNo() == stageNo; }

int discountToday(StageNo stageNo) {
    // With both discounts the sum is 80, so an amount of 100 comes down to 20.
    return (isOnSale(stageNo) ? kWeekdayDiscount : 0) +
           (Common::isAppBonus(stageNo) ? kPartnerAppDiscount : 0);
}

Price priceOf(const InteriorItem& item, int discount) {
    Price price;
    // An item that lists both is sold for money.
    if (const Value* money = item.find("money")) {
        price = {Currency::Money, money->asInt()};
    } else if (const Value* point = item.find("point")) {
        price = {Currency::Point, point->asInt()};
    }
    if (discount == 0) return price;

    // In floating point on purpose, so that prices stay as players know them: 70 % of 90 is 62.
    const double share = (100 - discount) / 100.0;
    // At 80 percent off, an amount of 3 gives 0.6, which the cast cuts to 0 and the lower bound
    // lifts to 1.
    return {price.currency, std::max(1, static_cast<int>(static_cast<float>(price.amount) * share)),
            discount};
}

}  // namespace shop
