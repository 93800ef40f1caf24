/*
 * Fills the store with a state from which the monkey plays. The rich save goes through the typed
 * keys and keeps its values plausible, while the hostile one collects the names of keys and writes
 * to the Store past their types. Both walk the item categories with the same helper and draw from
 * the Dice, so that the same seed gives the same draws. A key that keysInUse() does not list is
 * left out of the hostile save, so a new one has to be added there.
 */
#include "tests/monkey/Saves.h"

#include <climits>

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/dialogs/shop/ItemCategory.h"
#include "engine/storage/Store.h"

using namespace engine;
using namespace common;
using namespace saved;

namespace {

// Stages and categories are numbered from 1, and both last numbers are included.
void forEachCategory(const std::function<void(int stageNo, const ItemCategory&)>& visit) {
    for (int stageNo = 1; stageNo <= kStageCount; ++stageNo) {
        for (int number = 1; number <= ItemCategory::countOf(stageNo); ++number)
            visit(stageNo, ItemCategory::of(stageNo, number));
    }
}

// One cat in five gets nothing but a count that is 1 to 30 short: a needTap of 100 and a draw of 7
// give 93. A small needTap stops at 0 instead of going negative. The other cats have the full
// count, and times and taps as well.
void writeCat(int id, Dice& dice) {
    const int needTap = Common::getCharaInfo(id).at("needTap").asInt();
    if (dice.percent(20)) return kNeedTapCount.set(id, std::max(0, needTap - dice.between(1, 30)));
    kNeedTapCount.set(id, needTap);
    // The two times are drawn apart from each other, so a cat may have been fed before it was
    // opened.
    kCharacterOpenTime.set(id, Common::getNowTime() - dice.below(30 * kSecondsPerDay));
    kLastGiveFoodTime.set(id, Common::getNowTime() - dice.below(6 * kSecondsPerDay));
    // Lands around a threshold of the picture book: with a total of 50 the count lies between 30
    // and 53, so it is mostly a little short, but can also be exactly there or past it.
    kCharacterTapCount.set(id,
                           Common::getPicBookOpenTotalTapCount(dice.between(1, 3)) - dice.between(-3, 20));
}

std::vector<std::string> keysInUse() {
    std::vector<std::string> names;
    // Takes finished names, while addPlain below takes keys that need no argument and asks them
    // for theirs.
    const auto add = [&names](const auto&... more) { (names.push_back(more), ...); };
    const auto addPlain = [&add](const auto&... keys) { add(keys.name()...); };
    addPlain(kMainStageType, kMoney, kPoint, kLastBonusTime, kMovieCharacter, kMovieCharacterStatusMotion,
             kMovieCharacterViewFinishCount, kMovieCharacterViewFinishTime, kMovieCharacterInsentiveType,
             kMovieInsentiveTapDouble, kTutorialNo, kTutorialEnd, kTutorialFoodCareEnd,
             kTutorialLeavingHomeEnd, kReviewDialog100, kPlayingBgm, kLastPlayBgmKey, kBgmEnable, kSeEnable,
             kVoiceEnable, kLastPlayingGame, kVarnixLoaded, kSharePlatform, kScreenshotPlatform, kDebugWeekNo,
             kDebugCanShowVideo, kDebugZoomShinmitsuTap);
    add(kDayLeavingHome.name(Common::dayKey()), kCanShowFlyer.name(Common::dayKey()),
        kCustomerTapCount.name(kNormalButterfly), kCustomerTapCount.name(kRareButterfly),
        kVideoAdFinishTime.name(kShopVideo), kVideoAdFinishTime.name(kMovieCharacterVideo));
    for (int no = 1; no <= kStageCount; ++no)
        add(kSubLayerNo.name(no), kCustomerTouchedTime.name(no), kCustomerRemainingCount.name(no));
    // Each id gets the full set here, whereas the rich save gives those after kLastCatId a movie
    // count only.
    for (int id = 1; id <= kLastCharaId; ++id) {
        add(kNeedTapCount.name(id), kCharacterTapCount.name(id), kCharacterMovieCount.name(id),
            kCharacterOpenTime.name(id), kLastGiveFoodTime.name(id), kIsLeavingHome.name(id),
            kLeaveHomeNeedTap.name(id));
        for (const char* part : kPicBookParts) add(kReadedPicBook.name(id, part));
    }
    forEachCategory([&add](int stageNo, const ItemCategory& category) {
        add(kInteriorItemSettingNo.name(stageNo, category.key()));
        for (int item = 1; item <= category.itemCount(); ++item)
            add(kHasInteriorItem.name(stageNo, category.key(), item));
    });
    return names;
}

}  // namespace

void writeRichSave(Dice& dice) {
    kTutorialEnd.set(true);
    kMainStageType.set(dice.between(1, kStageCount));
    kLastPlayingGame.set(Common::getNowTime());
    kMoney.set(dice.oneOf({300, 100'000, INT_MAX}));
    kPoint.set(dice.oneOf({0, 5'000, INT_MAX}));
    for (int id = 1; id <= kLastCatId; ++id) writeCat(id, dice);
    for (int id = kLastCatId + 1; id <= kLastCharaId; ++id) kCharacterMovieCount.set(id, dice.below(10));

    forEachCategory([&dice](int stageNo, const ItemCategory& category) {
        // Begins at 2: the first item is marked as owned only if it is the one placed below.
        for (int item = 2; item <= category.itemCount(); ++item)
            kHasInteriorItem.set(stageNo, category.key(), item, dice.percent(50));
        // The horror items are the last of their categories.
        const int placed = dice.percent(40) ? category.itemCount() : dice.between(1, category.itemCount());
        // Has to follow the loop, which may just have marked this item as not owned. So what is
        // placed is owned in each category.
        kHasInteriorItem.set(stageNo, category.key(), placed, true);
        kInteriorItemSettingNo.set(stageNo, category.key(), placed);
    });
}

void writeHostileSave(Dice& dice) {
    constexpr std::int64_t kNumbers[] = {0, 1, -1, INT_MIN, INT_MAX, INT64_MIN, INT64_MAX};
    // The index after the last number stands for the text, so a draw from 0 to 7 picks one of
    // eight kinds.
    constexpr int kText = std::size(kNumbers);
    const bool mixed = dice.percent(60);
    const int shared = dice.between(0, kText);
    for (const std::string& name : keysInUse()) {
        const int kind = mixed ? dice.between(0, kText) : shared;
        if (kind == kText) {
            // Holds a step up in a path, two printf conversions and a byte that no valid UTF-8
            // contains, in case a value ends up in a file name, a format or a label.
            Store::instance().setString(name, "../%s%n\xff");
        } else {
            // Written without regard to the key's own type, so that INT64_MIN may land where a
            // flag or an int is kept.
            Store::instance().setInt64(name, kNumbers[kind]);
        }
    }
    // Or nearly every such game would be spent in the tutorial.
    if (dice.percent(70)) kTutorialEnd.set(true);
}
