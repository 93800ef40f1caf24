/*
 * Writes game state through the data service and reads it back, for the most part to check limits,
 * defaults and times. Some tests quit and boot the host in between, so that values come from
 * storage and not from memory. Others bypass the service and use Store with literal keys, which
 * ties the tests to the saved format. Timers are checked just before and at their end, including
 * at the ends of the 32-bit and 64-bit ranges.
 */
#include <climits>
#include <functional>

#include "engine/platform/Clock.h"
#include "engine/storage/Store.h"
#include "tests/game/common/ServiceTest.h"

using namespace engine;
using namespace common;

namespace {

using SavedGame = ServiceTest;

TEST_F(SavedGame, StartsWithItsDefaults) {
    EXPECT_EQ(data.getMainStageType(), 1);
    // The second argument is what a stage without a saved number returns.
    EXPECT_EQ(data.getSubLayerNo(2, 4), 4);
    EXPECT_EQ(data.getInteriorItemSettingNo(1, "wall"), 1);
    EXPECT_EQ(data.getDeubugWeek(), 100);
    EXPECT_EQ(data.getPlayingBgmPath(), "stop");
    EXPECT_TRUE(data.isBgmEnable() && data.isSeEnable() && data.isVoiceEnable() && data.canShowTodayFlyer());

    // Number 1 counts as owned even when it is explicitly taken away.
    data.setInteriorItem(1, "wall", 1, false);
    EXPECT_TRUE(data.hasInteriorItem(1, "wall", 1));
    EXPECT_FALSE(data.hasInteriorItem(1, "wall", 2));
}

TEST_F(SavedGame, IsWrittenUnderTheKeysOfExistingSaves) {
    host.setTime(timeOf(2026, 1, 31));
    data.setInteriorItem(2, "wall", 12, true);
    data.setInteriorItemSettingNo(2, "wall", 12);
    data.setVideoAdFinishTime(77, kShopVideo);
    data.setReadedPicBook(32, "open", kPicBookRead);
    // The 1 is a number of days ahead, so on January 31 the key carries the date 2026-2-1.
    data.setDayLeavingHome(1, true);
    data.setReadedStyleStoryKey("intro", true, "B");
    data.setLastBonusTime();
    data.addPoint(3);
    host.quit();
    host.boot();

    // These keys must stay exactly as spelled, "laslt_bonus_time" included, because a changed key
    // would lose the value in a player's save.
    const std::pair<const char*, int> kStored[] = {
        {"has_interior_item_2_wall_12", 1},         {"stage2_wall", 12},
        {"video_ad_finish_time_grandmother", 77},   {"readed_pic_book_32_open", 2},
        {"is_today_leaving_home_2026-2-1", 1},      {"story_key_readed_intro_styleB", 1},
        {"laslt_bonus_time", Common::getNowTime()}, {"app_point", 3},
    };
    for (const auto& [key, value] : kStored) EXPECT_EQ(Store::instance().getInt(key), value) << key;
}

TEST_F(SavedGame, BalancesNeitherGoBelowZeroNorWrapAround) {
    data.setMoney(-5);
    EXPECT_EQ(data.getMoney(), 0);
    data.addMoney(30);
    data.minusMoney(10);
    EXPECT_EQ(data.getMoney(), 20);
    // 20 + INT_MAX does not fit in an int, so the balance stops at the largest value.
    data.addMoney(INT_MAX);
    EXPECT_EQ(data.getMoney(), INT_MAX);
    // Taking away INT_MIN amounts to adding 2147483648, which an int cannot hold, so a plain
    // negation would overflow.
    data.minusMoney(INT_MIN);
    EXPECT_EQ(data.getMoney(), INT_MAX);

    data.addPoint(5);
    data.minusPoint(6);
    EXPECT_EQ(data.getPoint(), 0);
    data.addPoint(INT_MAX);
    data.addPoint(10);
    EXPECT_EQ(data.getPoint(), INT_MAX);
}

TEST_F(SavedGame, FoodIsCountedInDaysBegun) {
    const struct {
        // Food is capped at the 5 days of the second argument, so 7 gives 5 * 86400 = 432000
        // seconds. Half a day is 43200 seconds and counts as one day begun.
        float given;
        int seconds, days;
    } kCases[] = {{7, 432000, 5}, {5, 432000, 5}, {2, 172800, 2}, {0.5f, 43200, 1}, {0, 0, 0}};
    for (const auto& [given, seconds, days] : kCases) {
        data.setFoodStatus(1, given, 5);
        EXPECT_EQ(data.getLeaveHomeRemainingTime(1, 5), seconds) << given;
        EXPECT_EQ(data.getCurrentFoodStatus(1, 5), days) << given;
    }
    EXPECT_EQ(data.getCurrentFoodStatus(2, 5), 0) << "never fed";
}

TEST_F(SavedGame, TimesWrittenIn32BitsReadTheSameAfter2038) {
    // Still below INT_MAX, which is reached in January 2038, so the cast further down loses
    // nothing.
    const Time written = timeOf(2037, 12, 31);
    const std::pair<const char*, std::function<Time()>> kTimes[] = {
        {"character_open_time_4", [&] { return data.getCharacterOpenTime(4); }},
        {"last_give_food_time_4", [&] { return data.getLastGiveFoodTime(4); }},
        {"customer_touched_time_2", [&] { return data.getCustomerTouchedTime(2); }},
        {"laslt_bonus_time", [&] { return data.getLastBonusTime(); }},
        {"video_ad_finish_time_movie_cat", [&] { return data.getVideoAdFinishTime(kMovieCharacterVideo); }},
        {"movie_character_view_finish_time", [] { return saved::kMovieCharacterViewFinishTime.get(); }},
        {"movie_insentive_tap_double", [] { return saved::kMovieInsentiveTapDouble.get(); }},
        {"last_playing_game", [] { return saved::kLastPlayingGame.get(); }},
        {"item_buy_time_yarn", [&] { return data.getItemBuyTime("yarn"); }},
        {"money_bonus_item_effect_time", [&] { return data.getMoneyBonusItemEffectTime(); }},
    };
    // Stores plain ints, as older saves hold them, under the keys that the getters read as 64-bit
    // times.
    for (const auto& [key, read] : kTimes) Store::instance().setInt(key, static_cast<int>(written));
    Store::instance().flush();
    host.quit();
    // The clock is now past the 32-bit limit, and the old values must still come back unchanged.
    host.setTime(timeOf(2039, 1, 19));
    host.boot();
    for (const auto& [key, read] : kTimes) EXPECT_EQ(read(), written) << key;
}

TEST_F(SavedGame, TimersRunOutAtTheEndOfThe64BitClock) {
    // Five days or two minutes from here lie beyond the largest Time, so end times have to stop at
    // the maximum, which leaves 10 seconds.
    Time clock = std::numeric_limits<Time>::max() - 10;
    // The clock is captured by reference, so adding to the variable below moves the game's time.
    setClock([&] { return clock; });
    for (const CharaId id : {1, 2}) {
        data.setCharacterOpenTime(id, clock);
        data.setFoodStatus(id, 5, 5);
    }
    data.setLastBonusTime();
    data.setVideoAdFinishTime(clock, kShopVideo);
    data.setMoneyBonusItemEffectTime(600);
    // The present minus this value overflows as well, and has to count as a very long absence, not
    // a negative one.
    saved::kLastPlayingGame.set(std::numeric_limits<Time>::min());  // as a damaged save may have it
    EXPECT_EQ(data.getLeaveHomeRemainingTime(1, 5), 10);
    EXPECT_EQ(data.getBonusRemainingTime(), 10);
    EXPECT_FALSE(data.canShowVideoAdTimeLimit(kShopVideo));
    EXPECT_TRUE(data.isMoneyBonusItemEffectTime());

    // The clock now stands at the maximum itself, where timers stopped at that value must count as
    // finished.
    clock += 10;
    EXPECT_EQ(data.getCurrentFoodStatus(1, 5), 0);
    EXPECT_EQ(data.getBonusRemainingTime(), 0);
    EXPECT_TRUE(data.canShowVideoAdTimeLimit(kShopVideo));
    EXPECT_FALSE(data.isMoneyBonusItemEffectTime());
    EXPECT_EQ(Common::checkLeavingHome(), (std::vector<CharaId>{1, 2})) << "gone longer than any two days";
}

TEST_F(SavedGame, TheBonusComesAfterTwoMinutes) {
    data.setLastBonusTime();
    host.skipTime(119s);
    EXPECT_EQ(data.getBonusRemainingTime(), 1);
    host.skipTime(2s);
    // 121 seconds have passed, and the remainder stops at 0 instead of going to -1.
    EXPECT_EQ(data.getBonusRemainingTime(), 0);
}

TEST_F(SavedGame, EachKindOfVideoHasItsOwnCoolDown) {
    for (const auto& [kind, coolDown] :
         {std::pair<const char*, int>{kShopVideo, 3600}, {kMovieCharacterVideo, 300}}) {
        data.setVideoAdFinishTime(Common::getNowTime(), kind);
        // One second before the cool-down ends the video is still barred, and at exactly 3600 or
        // 300 seconds it is allowed.
        host.skipTime(1s * (coolDown - 1));
        EXPECT_FALSE(data.canShowVideoAdTimeLimit(kind)) << kind;
        host.skipTime(1s);
        EXPECT_TRUE(data.canShowVideoAdTimeLimit(kind)) << kind;
    }
    data.setVideoAdFinishTime(Common::getNowTime(), kShopVideo);
    // The debug setting lifts the cool-down that began on the line before.
    saved::kDebugCanShowVideo.set(true);
    EXPECT_TRUE(data.canShowVideoAdTimeLimit(kShopVideo));
}

TEST_F(SavedGame, ARunOfMovieViewsEndsFiveMinutesAfterTheLast) {
    saved::kMovieCharacterViewFinishCount.set(2);
    saved::kMovieCharacterViewFinishTime.set(Common::getNowTime());
    for (const auto& [wait, views] : {std::pair{299s, 2}, {1s, 0}}) {
        host.skipTime(wait);
        // Called for its side effect: once 300 seconds have passed since the last view, asking
        // also resets the count of views.
        data.canShowVideoAdTimeLimit(kMovieCharacterVideo);
        EXPECT_EQ(saved::kMovieCharacterViewFinishCount.get(), views);
    }
}

TEST_F(SavedGame, TheTutorialStepStopsAtTheNumberOfSteps) {
    onlyTable("infos/Tutorial.plist", {{"0", 0}, {"1", 0}, {"2", 0}});
    // Three steps are numbered 0 to 2, and 3 is the highest number stored, so 9 becomes 3. It
    // still reads 3 after -1 is asked for.
    for (const auto& [asked, stored] : {std::pair{2, 2}, {3, 3}, {9, 3}, {-1, 3}, {0, 0}}) {
        data.setTutorialNo(asked);
        EXPECT_EQ(data.getTutorialNo(), stored) << asked;
    }
}

TEST_F(SavedGame, TheBadgeShowsOnlyWhileSomePartIsNew) {
    data.setReadedPicBook(1, "open", kPicBookRead);
    EXPECT_FALSE(data.mustShowBadge());
    data.setReadedPicBook(32, "3", kPicBookNew);
    EXPECT_TRUE(data.mustShowBadge());
}

TEST_F(SavedGame, DayFlagsEndAtMidnight) {
    host.setTime(timeOf(2026, 12, 31, 23, 59, 59));
    data.setCanShowTodayFlyer(false);
    EXPECT_FALSE(data.canShowTodayFlyer());
    // One second leads into the next day, and the flag set for the old day no longer applies.
    host.skipTime(1s);
    EXPECT_TRUE(data.canShowTodayFlyer());
}

TEST_F(SavedGame, ClosenessAndItemCountsKeepTheirLimits) {
    data.setCloseness(1, 150);
    EXPECT_EQ(data.getCloseness(1), 100);
    // Starts from the capped 100, not from 150, so subtracting 103 reaches the lower limit of 0.
    data.addCloseness(1, -103);
    EXPECT_EQ(data.getCloseness(1), 0);
    data.addItemCount("yarn", 2);
    data.minusItemCount("yarn", 3);
    EXPECT_EQ(data.getItemCount("yarn"), 0);
}

TEST_F(SavedGame, TheTalkLogKeepsTheNewestFiftyPosts) {
    for (int time = 1; time <= 51; ++time) {
        // Post 40 is the only one by "character", and posts 49 to 51 are unread, which gives the 3
        // expected below.
        ASSERT_TRUE(data.addTalkLog(3, time == 40 ? "character" : "hero", "喵 %s", time, time <= 48));
    }
    const ValueMap posts = data.getTalkLogMap(3);
    EXPECT_EQ(posts.size(), 50u);
    // The oldest post was dropped and the rest renumbered from 1, so entry 1 holds time 2 and
    // entry 50 holds time 51.
    EXPECT_EQ(posts.at(1).asMap().at("post_timestamp").asInt(), 2);
    EXPECT_EQ(posts.at(50).asMap().at("post_timestamp").asInt(), 51);
    EXPECT_EQ(data.getAllNotReadCount(), 3);
    // True while a post by "character" is later than the given time: 40 is later than 39 but not
    // than 40. The later posts by "hero" do not count.
    EXPECT_TRUE(data.isKidoku(3, 39));
    EXPECT_FALSE(data.isKidoku(3, 40));

    // One minute past the 32-bit range, so the stored time and the comparison both need 64 bits.
    const Time after2038 = Time{INT_MAX} + 60;
    ASSERT_TRUE(data.addTalkLog(3, "character", "喵", after2038, false));
    EXPECT_TRUE(data.isKidoku(3, after2038 - 1));
    EXPECT_FALSE(data.isKidoku(3, after2038));
}

TEST_F(SavedGame, GamblingTotalsGiveTheRank) {
    EXPECT_EQ(data.getGamblerRank(), 1);
    data.addGamblingBattleCount(1, 4);
    // Battles are added up over the opponents: 4 + 6 = 10 lead to rank 2, without help from the
    // wins under id 6.
    data.addGamblingBattleCount(5, 6);
    data.addGamblingWinCount(6, 100);  // nobody's opponent
    EXPECT_EQ(data.getGamblerRank(), 2);
    data.addGamblingWinCount(2, 50);
    EXPECT_EQ(data.getGamblerRank(), 4);

    for (const int id : {1, 2}) data.addGamblingMoney(id, INT_MAX);
    data.addGamblingMoney(3, 30);
    // Two full balances exceed an int, so the total is 64 bits wide, while the maximum is the
    // largest single opponent's sum.
    EXPECT_EQ(data.getGamblingMoneyTotal(), 2LL * INT_MAX + 30);
    EXPECT_EQ(data.getGamblingMaxMoney(), INT_MAX);
}

}  // namespace
