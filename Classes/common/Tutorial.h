#pragma once

#include "Classes/common/GameTypes.h"

/// How screens take part in the first-run tutorial. TutorialLayer shows it.
namespace tutorial {

/// The steps at which the player does something, or at which a screen looks different.
enum Step {
    kFirstStep = 0,
    kTapPaw = 2,
    kUnlockCat = 4,
    kOpenMenuForBook = 6,
    kOpenBook = 7,
    kOpenFirstPage = 8,
    kLookAtPage = 9,
    kClosePage = 12,
    kTapCat = 13,
    kOpenCloseUp = 15,
    kLookAtCloseUp = 16,
    kPetQuickly = 18,
    kLookAtGauge = 20,
    kLookAtMarks = 21,
    kFillGauge = 23,
    kCloseBookNotice = 24,
    kCloseCloseUp = 28,
    kOpenMenuForShop = 29,
    kOpenShop = 30,
    kPickShopCategory = 34,
    kPickShopItem = 35,
    kConfirmPurchase = 36,
    kCloseReceipt = 37,
    kCloseShop = 39,
    kOpenMenuForMakeover = 40,
    kOpenMakeover = 41,
    kPickMakeoverCategory = 42,
    kPickMakeoverItem = 43,
    kPlaceItem = 44,
    kClosePlacedNotice = 45,
    kMeetButterfly = 47,
    kCloseMakeover = 49,
    kCatchButterflies = 50,
    kMeetGoldButterfly = 52,
    kEnd = 54,
};

/// The cat that the tutorial brings home.
constexpr CharaId kCat = 1;
/// Its purchase is an item of this category of the room, up to the last that the gift of money pays for.
constexpr int kCategoryNo = 1;
constexpr char kCategoryKey[] = "kotatsu";
constexpr int kLastAffordableItem = 7;
/// Whether the item is one of those that the tutorial has the player buy one of. As every launch during the
/// tutorial takes them back, the one that is owned is the one just bought.
constexpr bool isOnOffer(int itemNo) {
    return itemNo > common::kDefaultItem && itemNo <= kLastAffordableItem;
}

bool isRunning();
/// Whether the tutorial is running and stands at that step.
bool isAt(Step step);

/// Moves on to the next step, which is shown after that many seconds.
void advance(int delay = 0);
/// Advances if the tutorial is at that step.
void advanceAt(Step step, int delay = 0);

/// The gate of a handler: whether it may do its work. After the tutorial it always may. During the tutorial
/// it may only if the tap is the expected one, and then the tutorial advances.
bool admits(bool expected);
inline bool admits(Step step) { return admits(isAt(step)); }

}  // namespace tutorial
