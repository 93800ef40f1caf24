/*
 * Looks at the three stages as they are drawn: sky, cats, paws, hunger marks, items, clock and
 * calendar, and the order of the log. Tests that take a stage number run once for each stage, the
 * others on one they choose. Most set the clock or the save, refresh or rebuild the stage, and
 * read nodes by name; where only the screen can tell, they compare two pictures of it, with a node
 * shown and hidden. The last test feeds entries made by hand to StageImage, so its expectations do
 * not depend on the game's own tables.
 */
#include <cmath>
#include <numbers>

#include "Classes/characters/MainCharaButton.h"
#include "Classes/common/StageImage.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

class Stages : public GameTest {
protected:
    /// Where a hand of the clock points on screen, in degrees clockwise from twelve: where the pixels that it
    /// covers lie, seen from its pivot.
    double pointingOf(std::string_view hand) {
        Node& node = player.find(hand);
        const Vec2 pivot = node.parent()->toWorld().apply(node.position());
        // Two pictures, with the hand and without it, differ just where the hand covers the
        // screen. No time may pass between them, or other moving things would count as part of the
        // hand. Pixels are set against the pivot directly, which takes one pixel for one unit of
        // the scene.
        const Image with = host.screen();
        node.setVisible(false);
        const Image without = host.screen();
        node.setVisible(true);
        double x = 0, y = 0;
        for (int row = 0; row < with.height; ++row) {
            for (int column = 0; column < with.width; ++column) {
                if (with.at(column, row) == without.at(column, row)) continue;
                x += column - pivot.x;
                // Image rows count down from the top while the scene counts up from the bottom, so
                // the row is turned round first.
                y += (with.height - row) - pivot.y;
            }
        }
        // With x given first, the angle starts at twelve and grows clockwise: a hand to the right
        // gives 90, and one to the left gives -90, which becomes 270. If no pixel differs, both
        // sums are 0 and the result is 0, the same as twelve.
        const double degrees = std::atan2(x, y) * 180 / std::numbers::pi;
        return degrees < 0 ? degrees + 360 : degrees;
    }

    int catsOnStage() const {
        return static_cast<int>(player.picturesOn(player.find("imgSky/characters")).size());
    }
};

class EachStage : public Stages, public testing::WithParamInterface<int> {
protected:
    const int stageNo = GetParam();
    void saveScreen(const std::string& variant) {
        host.saveScreen(fillFormat("Main%d-%s", stageNo, variant));
    }
};

INSTANTIATE_TEST_SUITE_P(Stages, EachStage, testing::Values(1, 2, 3));

TEST_P(EachStage, FollowsTheTimeOfDayWithItsTenCats) {
    unlockCatsOf(stageNo);
    startGame(stageNo);
    EXPECT_EQ(catsOnStage(), kCatsPerStage);
    EXPECT_FALSE(player.sees<MainCharaButton>());

    const struct {
        int hour;
        const char *name, *sky;
    } times[] = {{22, "night", "yoru.png"},
                 {9, "daytime", "asa.png"},
                 {17, "evening", "yuu.png"},
                 {23, "night", "yoru.png"}};
    // The clock goes back from 22 to 9 on the same day, so the stage must follow a jump either
    // way; the last row adds the change from evening to night.
    for (const auto& [hour, name, sky] : times) {
        refreshAt(timeOf(2026, 12, 20, hour));
        player.wait(5s);
        EXPECT_THAT(player.pictureOf("imgSky"), EndsWith(sky));
        for (const auto& holder : player.find("cloud").children())
            EXPECT_EQ(holder->isVisible(), holder->name() == name);
        if (stageNo == 1) {
            EXPECT_THAT(player.pictureOf("imgScenery"), testing::HasSubstr(name));
        }
        // The sub stage catches up only when it is rebuilt.
        notifications::post(notice::kUpdateInteriorItem);
        EXPECT_EQ(player.find(name).childCount(), 3);
        saveScreen(name);
    }

    // Three weeks on without a meal, reached by a refresh alone, each of the marks has to show.
    refreshAt(timeOf(2027, 1, 10));
    for (const auto& mark : player.find("hungers").children()) EXPECT_TRUE(mark->isVisible()) << mark->name();
    saveScreen("hungry");
}

TEST_P(EachStage, ShowsEveryItemOfEveryCategory) {
    startGame(stageNo);
    const ValueMap categories = Common::getInstance()->itemCategoryMap.at(stageNo).asMap();
    // All categories move on together, since each dressing loads every slot.
    for (int itemNo = 2, changed = 1; changed > 0; ++itemNo) {
        changed = 0;
        for (const auto& [number, category] : categories) {
            if (!category.asMap().at("items").asMap().contains(itemNo)) continue;
            data.setInteriorItemSettingNo(stageNo, category.asMap().at("key").asString(), itemNo);
            ++changed;
        }
        notifications::post(notice::kUpdateInteriorItem);
        const auto showsItem = [&](const auto& node) {
            const auto* slot = dynamic_cast<Sprite*>(node.get());
            return slot && slot->picture().ends_with(fillFormat("_%d.png", itemNo));
        };
        // A category without this number keeps its last item, whose picture ends in another
        // number, so only the changed slots match. The underscore matters: _12.png does not end in
        // _2.png.
        EXPECT_EQ(std::ranges::count_if(player.find("imgSky").children(), showsItem), changed) << itemNo;
    }
    EXPECT_EQ(logged("没有目标"), 0);
}

TEST_P(EachStage, ShowsTheMoonThroughItsWindowWhateverIsPlaced) {
    startWithoutButterflies(stageNo);
    refreshAt(timeOf(2026, 12, 20, 22));
    const ValueMap categories = Common::getInstance()->itemCategoryMap.at(stageNo).asMap();
    for (int itemNo = 1, changed = 1; changed > 0; ++itemNo) {
        // Each category goes on to its next item, and stays at its last.
        changed = 0;
        for (const auto& [number, category] : categories) {
            const ValueMap& items = category.asMap().at("items").asMap();
            if (items.contains(itemNo)) ++changed;
            // This takes the items to be numbered from 1 without gaps: with three items, number 5
            // gives 3. The body still runs once when no category has a new item, with all of them
            // at their last.
            data.setInteriorItemSettingNo(stageNo, category.asMap().at("key").asString(),
                                          std::min(itemNo, static_cast<int>(items.size())));
        }
        notifications::post(notice::kUpdateInteriorItem);
        const auto sprites = player.all<Sprite>();
        const auto found = std::ranges::find(sprites, std::string("yoru_tuki.png"), &Sprite::picture);
        ASSERT_NE(found, sprites.end());
        Sprite& moon = **found;
        const Vec2 middle = support::Player::middleOf(moon);
        const auto seen = [&] {
            const Image screen = host.screen();
            // The scene counts its height from the bottom, the picture from the top.
            return screen.at(static_cast<int>(middle.x), screen.height - static_cast<int>(middle.y));
        };
        const std::uint32_t withMoon = seen();
        moon.setVisible(false);
        // One pixel at the middle of the moon is compared with the moon shown and hidden. If an
        // item covered it there, hiding it would change nothing.
        EXPECT_NE(seen(), withMoon) << "items " << itemNo;
        moon.setVisible(true);
    }
}

TEST_P(EachStage, HasPawsForANewPlayerAndButtonsToItsSubStages) {
    startGame(stageNo);
    EXPECT_EQ(player.all<MainCharaButton>().size(), kCatsPerStage);
    EXPECT_EQ(catsOnStage(), 0);
    saveScreen("paws");

    unlockCatsOf(stageNo);
    startWithoutButterflies(stageNo);
    // Going from 3 down to 1 makes even the first button a real change, as another sub stage is
    // shown before it. On each stage, button 3 leads to its first sub stage plus 2.
    for (const int button : {3, 2, 1}) {
        player.tap(fillFormat("subStageButton%d", button));
        EXPECT_TRUE(player.sees(fillFormat("foodStatus/sub%d", firstSubStageOf(stageNo) + button - 1)));
    }
}

TEST_F(Stages, HangFromTheTopOfATallScreen) {
    unlockCatsOf(1);
    // The frame size is set before the boot, so the stage is laid out for it from the start.
    // Distances are then taken from the top, since the extra height has to go below.
    host.setFrameSize(1080, 2340);
    host.boot();
    startGame();
    const float top = Director::instance().winSize().height;
    EXPECT_NEAR(player.middleOf(player.find("imgSky")).y, top - 315, 1);
    EXPECT_NEAR(player.middleOf(player.find("btnMenu")).y, top - 985, 1);
    player.wait(3s);
    host.saveScreen("Main1-tall");
}

TEST_F(Stages, UnlockedCatAppearsAtOnceAndStandsThereAtTheNextVisit) {
    // One tap short of unlocking, so the single tap on the paw below brings the cat.
    data.setNeedTapCount(13, Common::getCharaInfo(13).at("needTap").asInt() - 1);
    startWithoutButterflies(2);
    const auto placeOfCat = [&] { return player.find("imgSky/characters").findChildByTag(13)->position(); };
    // Read while the cat is still locked: whatever stands there under tag 13 must be in the same
    // place before the tap, after it and after a relaunch.
    const Vec2 place = placeOfCat();
    player.tap(*player.findPaw(13));
    EXPECT_EQ(catsOnStage(), 1);
    EXPECT_EQ(placeOfCat(), place);

    // Another notice that a cat has opened must not put a second one on the stage.
    notifications::postTagged(notice::kOpenCharacter, 1);
    EXPECT_EQ(catsOnStage(), 1);
    player.relaunch();
    EXPECT_EQ(placeOfCat(), place);
    // One of the ten is a cat now, which leaves nine paws.
    EXPECT_EQ(player.all<MainCharaButton>().size(), 9u);
}

TEST_F(Stages, OnlyCatsAtHomeWithADayOfFoodAtMostAreMarkedHungry) {
    for (const int id : {1, 2, 3}) unlockCat(id);
    feed(1, 1.5f);
    // Cats 2 and 3 have the same food, so only being away keeps the mark from cat 3. Cat 4 is
    // still locked.
    feed(2, 0.9f);
    feed(3, 0.9f);
    data.setIsLeavingHome(3, true);
    startGame();
    EXPECT_FALSE(player.sees("hunger1"));
    EXPECT_TRUE(player.sees("hunger2"));
    EXPECT_FALSE(player.sees("hunger3"));
    EXPECT_FALSE(player.sees("hunger4"));

    feed(2, 5);
    refreshAt(Common::getNowTime() + kSecondsPerDay / 2);
    // Half a day takes cat 1 from 1.5 days of food to 1, which already counts as hungry. Cat 2 was
    // fed 5 days more and stays well above that.
    EXPECT_TRUE(player.sees("hunger1"));
    EXPECT_FALSE(player.sees("hunger2"));
}

TEST_F(Stages, ClockAndCalendarTellTheTime) {
    host.setTime(timeOf(2026, 11, 13, 15, 40));
    startGame();
    // At 15:40 the hour hand stands at 3 * 30 + 40 / 2 = 110 degrees. Its rotation is 110 + 180 =
    // 290, as its picture points to six when unturned. The minute hand needs no such turn: 40 * 6
    // = 240. The screen is measured as well, because the rotations alone would not show a picture
    // drawn the other way.
    EXPECT_EQ(player.find("imgHourHand").rotation(), 290);
    EXPECT_EQ(player.find("imgMinuteHand").rotation(), 240);
    EXPECT_NEAR(pointingOf("imgHourHand"), 110, 10);
    EXPECT_NEAR(pointingOf("imgMinuteHand"), 240, 10);
    EXPECT_TRUE(player.sees("imgCalendarFriday13"));
    host.saveScreen("Main1-friday13");

    refreshAt(timeOf(2026, 12, 13, 0, 0));
    EXPECT_EQ(player.find("imgHourHand").rotation(), 180);
    // 13 December 2026 is a Sunday, and 7 May 2027 below is a Friday but not the 13th, so neither
    // half of the condition is enough alone.
    EXPECT_FALSE(player.sees("imgCalendarFriday13"));
    refreshAt(timeOf(2027, 5, 7));
    EXPECT_EQ(player.pictureOf("imgCalendarTenDigits"), "calendar_0.png");
    EXPECT_EQ(player.pictureOf("imgCalendarOneDigits"), "calendar_7.png");
    EXPECT_FALSE(player.sees("imgCalendarFriday13"));
}

TEST_F(Stages, CountTheRoomsCatsBeforeMakingThemAndLogEachHandler) {
    startGame();
    // Gives the position of the first line with these words, so comparing two results compares
    // their order in the log.
    const auto lineOf = [&](std::string_view words) {
        return std::ranges::find_if(
            logLines, [&](const std::string& line) { return line.find(words) != std::string::npos; });
    };
    EXPECT_LT(lineOf("Main1::onEnter"), lineOf("角色情报数目 :10"));
    EXPECT_LT(lineOf("角色情报数目 :10"), lineOf("MainCharaButton::init"));

    java.videoReady = true;
    host.fixChance(49);
    unlockCatsOf(2);
    // The wall and the picture stand bring the noises and the telephone, and the fixed chance with
    // a ready video brings the movie character. Without them, several of the handlers listed below
    // would have nothing to set them off.
    data.setInteriorItemSettingNo(2, "wall", 12);
    data.setInteriorItemSettingNo(2, "pictureStand", 10);
    startWithoutButterflies(2);
    EXPECT_EQ(logged("角色情报数目"), 1) << "only the room counts them";
    player.tap("btnHorrorTel");
    notifications::post(notice::kScreenShotStart);
    notifications::post(notice::kScreenShotTrimmingFinish);
    player.tap("imgSurprised/button");
    player.confirm();
    player.watchVideo();
    notifications::post(notice::kAdMovieFinish);
    // Long enough for the noises to be updated at least once, which no tap or notice here sets
    // off.
    player.wait(31s);
    for (const char* handler :
         {"horrorTelTouchEvent", "screenShotStart", "savedScreenShotCallback", "movieCharacterTouchEvent",
          "charaMovieFinishCallback", "movieFinishCallback", "updateHorrorSE"}) {
        EXPECT_GE(logged(std::string("Main2::") + handler), 1) << handler;
    }
}

TEST_F(Stages, EachViewReadsAnImageEntryInItsOwnWay) {
    using enum StageImage::View;
    const auto paths = [](StageImage::View view, const ValueMap& entry) {
        return StageImage(entry).paths(view, 1, TimeDivision::Night);
    };
    // Only items 1, 3 and 7 exist, and 7 borrows path number 2. With item 3 chosen, the entry's
    // values turn 3 into 7: the stage follows its pathNo to c2, the sub stage keeps c7, and the
    // close-up takes the path written out for 3. The %s stays in place in each result.
    const ValueMap clock{
        {"key", "clock"},
        {"items", ValueMap{{"1", ValueMap{}}, {"3", ValueMap{}}, {"7", ValueMap{{"pathNo", 2}}}}}};
    Common::getInstance()->itemCategoryMap.set("1", ValueMap{{"1", clock}});
    const ValueMap item{{"name", "clock"},
                        {"type", "collection"},
                        {"imgPath", "c%d%s"},
                        {"values", ValueMap{{"3", 7}}},
                        {"explicitlyImgPath", ValueMap{{"3", "own"}}}};
    data.setInteriorItemSettingNo(1, "clock", 3);
    EXPECT_THAT(paths(Stage, item), ElementsAre("c2%s"));
    EXPECT_THAT(paths(SubStage, item), ElementsAre("c7%s"));
    EXPECT_THAT(paths(CloseUp, item), ElementsAre("own"));
    // Item 4 is not among the items, so each view falls back to item 1, for which the entry has
    // neither a value nor a path of its own.
    data.setInteriorItemSettingNo(1, "clock", 4);
    for (const auto view : {Stage, SubStage, CloseUp}) EXPECT_THAT(paths(view, item), ElementsAre("c1%s"));
    EXPECT_EQ(logged("設置: key:clock 選択no:4"), 1) << "the number saved, not the one shown";

    // This type gives all the pictures listed for the time of day, in their order, not just one.
    const ValueMap nights{{"night", ValueVector{"a", "b"}}};
    EXPECT_THAT(paths(Stage, {{"name", ""}, {"type", "timeMulti"}, {"imgPath", nights}}),
                ElementsAre("a", "b"));
    const ValueMap figure{{"name", "anpan"}, {"type", "horror_anpan"}, {"imgPath", "f"}};
    EXPECT_THAT(paths(SubStage, figure), ElementsAre("f"));
    // The figure belongs to the sub stage; a close-up leaves it out and gets an empty list, not an
    // error.
    EXPECT_THAT(paths(CloseUp, figure), IsEmpty());
}

}  // namespace
