/*
 * Checks the rules that depend on the clock, on chance and on the data tables: times of day,
 * weekday offers, levels, downloads and which cats leave home. The tests set the host's clock or
 * draw first and then ask Common, whose answers also depend on what is saved. Checking for leaving
 * cats changes that saved state, so the order of calls matters there. The RoomData tests replace
 * the tables with small ones of their own.
 */
#include "engine/base/Error.h"
#include "engine/render/Image.h"
#include "tests/game/common/ServiceTest.h"

using namespace engine;
using namespace common;
using namespace testing;

namespace {

using Rules = ServiceTest;

TEST_F(Rules, TheSkyFollowsTheHour) {
    using enum TimeDivision;
    for (const auto& [hour, division] :
         {std::pair{5, Night}, {6, Day}, {16, Day}, {17, Evening}, {18, Evening}, {19, Night}}) {
        // Minute 59 shows that the hour alone decides: 5:59 is still night and 18:59 still
        // evening.
        host.setTime(timeOf(2026, 12, 20, hour, 59));
        EXPECT_EQ(Common::getTimeDivision(), division) << hour;
    }
}

TEST_F(Rules, EachWeekdayHasItsOffer) {
    const struct {
        int saleStage;
        // The rows run from Sunday to Saturday, in step with the clock, which moves on a day per
        // row.
        bool butterflies, taps;
    } kWeek[] = {{0, false, false}, {1, false, false}, {0, true, false}, {2, false, false},
                 {0, true, false},  {3, false, false}, {0, false, true}};
    host.setTime(timeOf(2028, 2, 27));  // a Sunday, in a week with a leap day
    for (const auto& [saleStage, butterflies, taps] : kWeek) {
        SCOPED_TRACE(Common::dayKey());
        EXPECT_EQ(Common::getShopSaleStageNo(), saleStage);
        EXPECT_EQ(Common::isBonusButterfly(), butterflies);
        EXPECT_EQ(Common::isBonusTap(), taps);
        host.skipTime(24h);
    }
    // After seven days the clock is back on a Sunday, which has no sale, so the sale comes from
    // the debug weekday.
    data.setDebugWeek(kFriday);
    EXPECT_TRUE(Common::isShopSale());
}

TEST_F(Rules, DatesAreLocalAndSurviveSummerTime) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    host.setTime(timeOf(2026, 3, 28, 22, 30));  // 23:30 on the eve of the short night
    // The next day has to be found by calendar. Adding 24 hours to 23:30 would give 0:30 on the
    // 30th, because the night between is an hour short.
    EXPECT_EQ(Common::dayKey(1), "2026-3-29");
    host.skipTime(1h);
    EXPECT_EQ(Common::dayKey(), "2026-3-29");
    // The text is read as UTC even though the day keys are local, and text that is no date gives
    // the present time.
    EXPECT_EQ(Common::getTime("2026-01-05 12:00:00"), timeOf(2026, 1, 5, 12));
    EXPECT_EQ(Common::getTime("soon"), Common::getNowTime());
}

TEST_F(Rules, AChanceOfNPercentPassesNDrawsInAHundred) {
    for (const auto& [percent, expected] : {std::pair{-99, 0}, {0, 0}, {30, 30}, {100, 100}}) {
        int passed = 0;
        for (std::uint32_t draw = 0; draw < 100; ++draw) {
            host.fixChance(draw);
            // A draw passes if it is below the percentage, so 30 lets 0 to 29 through, and a
            // negative percentage lets none through.
            passed += Common::execProbability(percent);
        }
        EXPECT_EQ(passed, expected);
    }
    // The largest draw is the one that could round up to 1.0 as a float, which would break code
    // that scales the fraction to an index.
    host.fixChance(UINT32_MAX);
    EXPECT_THAT(Common::getRandomDecimalFraction(), AllOf(Gt(0.99f), Lt(1.0f)));
}

TEST_F(Rules, PagingWrapsOrStopsAtTheEnds) {
    EXPECT_EQ(Common::getNextNumber(2, 3, 1, true, false), 3);
    EXPECT_EQ(Common::getNextNumber(3, 3, 1, true, false), 3);
    // The fourth argument gives the direction, and the last one decides whether 3 goes on to 1 or
    // stays at 3.
    EXPECT_EQ(Common::getNextNumber(3, 3, 1, true, true), 1);
    EXPECT_EQ(Common::getNextNumber(1, 3, 1, false, false), 1);
    EXPECT_EQ(Common::getNextNumber(1, 3, 1, false, true), 3);
}

TEST_F(Rules, PictureBookLevelsAddUp) {
    const auto levels = [](int (*total)(int)) {
        return std::vector{total(0), total(1), total(2), total(3), total(4)};
    };
    // The levels cost 100, 300 and 500 taps, or 1, 3 and 5 movies, and the totals add these up.
    // Numbers outside levels 1 to 3 give 0.
    EXPECT_THAT(levels(Common::getPicBookOpenTotalTapCount), ElementsAre(0, 100, 400, 900, 0));
    EXPECT_THAT(levels(Common::getPicBookOpenTotalMovieCount), ElementsAre(0, 1, 4, 9, 0));
    saved::kDebugZoomShinmitsuTap.set(true);
    // The debug setting makes each level cost 50.
    EXPECT_THAT(levels(Common::getPicBookOpenTotalTapCount), ElementsAre(0, 50, 100, 150, 0));
}

TEST_F(Rules, OnlyAStagesOwnHorrorItemHauntsIt) {
    data.setInteriorItemSettingNo(2, "wall", 12);
    // Item 12 haunts stage 2 but not stage 3, where it takes item 11 as the house.
    data.setInteriorItemSettingNo(3, "wall", 12);
    for (const auto& [stage, haunted] : {std::pair{1, false}, {2, true}, {3, false}}) {
        data.setMainStageType(stage);
        EXPECT_EQ(Common::isHorror(), haunted) << stage;
    }
    data.setInteriorItemSettingNo(3, "house", 11);
    EXPECT_TRUE(Common::isHorror());
}

TEST_F(Rules, AnUnlockedCatAsksForItsPackageUntilEveryFileIsThere) {
    EXPECT_THAT(Common::checkDownloadFile(15), IsEmpty()) << "locked";
    for (const auto& [id, packages] : std::vector<std::pair<int, std::vector<int>>>{
             {10, {}}, {11, {1}}, {18, {1}}, {19, {2}}, {20, {2}}, {21, {3}}, {25, {3}}, {31, {}}}) {
        // The cats stay unlocked after their row, so the calls without an id below cover them
        // together and name a shared package once.
        data.setCharacterOpenTime(id, 1);
        EXPECT_EQ(Common::checkDownloadFile(id), packages) << id;
    }
    const ValueVector names = Common::getDownloadPackage(2).at("fileList").asVector();
    const std::string picture = Image{1, 1, Pixels(1)}.encodePng();
    // Leaves out the first file, so package 2 is still incomplete and must be listed.
    for (std::size_t i = 1; i < names.size(); ++i) download(names[i].asString(), picture);
    EXPECT_THAT(Common::checkDownloadFile(), ElementsAre(1, 2, 3));

    download(names[0].asString(), picture);
    EXPECT_THAT(Common::checkDownloadFile(19), IsEmpty());
    EXPECT_THAT(Common::checkDownloadFile(), ElementsAre(1, 3));
}

class RoomData : public ServiceTest {
protected:
    static ValueMap room(const ValueVector& characters) { return {{"characters", characters}}; }
    static ValueMap cat(int id, const char* name) { return {{"id", id}, {"name", name}}; }

    ValueMap rooms{{"1", room({cat(1, "first")})}, {"2", room({cat(1, "second")})}, {"3", room({})}};
};

TEST_F(RoomData, TablesTakeTheLaterCatAndCategoriesUpToAGap) {
    ValueMap fourth = room({});
    // Categories are read upwards from "1" and stop at the missing "3", so "4" is not reached and
    // 2 remain.
    fourth.set("itemCategories", ValueMap{{"1", "a"}, {"2", "b"}, {"4", "d"}});
    rooms.set("4", fourth);
    onlyTable("infos/Room.plist", rooms);

    // Rooms 1 and 2 both define cat 1, and the later room wins.
    EXPECT_EQ(nameOfCat(1), "second");
    EXPECT_TRUE(Common::getCharaInfo(99).empty());
    EXPECT_EQ(Common::getInstance()->itemCategoryMap.size(), 1u);
    EXPECT_EQ(Common::getInstance()->itemCategoryMap.at(4).asMap().size(), 2u);
}

TEST_F(RoomData, AMissingEntryIsNamedWithItsFile) {
    const auto missing = [](const char* key) {
        return ThrowsMessage<DataError>(AllOf(HasSubstr("infos/Room.plist"), HasSubstr(key)));
    };
    onlyTable("infos/Room.plist", rooms);
    // The function itself is handed over, not its result, so that the matcher can make the call
    // and catch the error.
    EXPECT_THAT(Common::getInstance, missing("\"4\""));
    EXPECT_THAT(Common::getInstance, missing("\"4\"")) << "half-loaded tables were kept";

    // With room 4 present the tables load, and the check then fails on "2", as these rooms define
    // no cat but cat 1.
    rooms.set("4", room({}));
    onlyTable("infos/Room.plist", rooms);
    EXPECT_THAT(Common::checkLeavingHome, missing("\"2\""));
}

class LeavingHomeCheck : public ServiceTest {
protected:
    /// Cats 9, 3 and 5 have no food, and were unlocked in that order.
    void starveCats() {
        for (const auto& [id, openTime] : {std::pair{9, 100}, {3, 200}, {5, 200}}) {
            data.setCharacterOpenTime(id, openTime);
            data.setIsLeavingHome(id, false);
        }
    }

    std::vector<int> returnAfter(Time seconds) {
        // Sets the last play relative to the present, so a negative number puts it in the future.
        saved::kLastPlayingGame.set(Common::getNowTime() - seconds);
        return Common::checkLeavingHome();
    }
};

TEST_F(LeavingHomeCheck, OneCatLeavesForEachDayBegun) {
    // The number leaving is the time away divided by 86400 and rounded up, but at least one: 86401
    // seconds make two. Cats 3 and 5 share an unlock time, and the lower id goes first.
    for (const auto& [away, leaving] : std::vector<std::pair<Time, std::vector<int>>>{
             {-500'000, {9}}, {0, {9}}, {86400, {9}}, {86401, {9, 3}}, {Common::getNowTime(), {9, 3, 5}}}) {
        // The check works once a day, so each row needs a new day, and the cats are brought back
        // for it.
        host.skipTime(24h);
        starveCats();
        EXPECT_EQ(returnAfter(away), leaving) << away;
    }
}

TEST_F(LeavingHomeCheck, HappensOnceADayAndNeverTwiceToACat) {
    starveCats();
    data.setLeaveHomeNeedTap(9, 50);
    EXPECT_THAT(returnAfter(60), ElementsAre(9));
    EXPECT_TRUE(data.isLeavingHome(9));
    // Leaving discards the taps already counted towards a return.
    EXPECT_EQ(data.getLeaveHomeNeedTap(9), 0);
    EXPECT_THAT(returnAfter(60), IsEmpty());
    host.skipTime(24h);
    // Cat 9 would still be first by unlock time, but it is already away, so the turn passes to cat
    // 3.
    EXPECT_THAT(returnAfter(60), ElementsAre(3));
}

TEST_F(LeavingHomeCheck, SparesFedCatsAndMovieCharactersWithoutUsingUpTheDay) {
    for (const int id : {1, 31}) data.setCharacterOpenTime(id, 100);
    // A quarter of a day is 6 hours, so the cat is still fed one second before that.
    feed(1, 0.25f);
    host.skipTime(6h - 1s);
    EXPECT_THAT(returnAfter(500'000), IsEmpty());
    host.skipTime(1s);
    // The empty result a second earlier did not use up the day. Nearly six days away would let
    // both go, yet 31 stays.
    EXPECT_THAT(returnAfter(500'000), ElementsAre(1));
}

}  // namespace
