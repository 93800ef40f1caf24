#pragma once

#include "Classes/common/GameTypes.h"

/// What the shop charges.
namespace shop {

// Discounts in percent. They add up.
constexpr int kWeekdayDiscount = 50;
constexpr int kPartnerAppDiscount = 30;

/// An item without a currency cannot be bought.
enum class Currency { None, Money, Point };

struct Price {
    Currency currency = Currency::None;
    int amount = 0;
    /// The percentage that has been taken off.
    int discount = 0;
};

/// Whether today is the stage's sale day.
bool isOnSale(StageNo stageNo);
/// The percentage off everything of a stage, by today's weekday and the apps that are installed.
int discountToday(StageNo stageNo);
/// A reduced price is rounded down, but never to nothing.
Price priceOf(const InteriorItem& item, int discount);

}  // namespace shop
