#include "Classes/characters/Butterfly.h"
#include "Classes/characters/MainCharaButton.h"
#include "Classes/characters/SubLayer.h"
#include "tests/game/shop/ShopTest.h"

using namespace engine;
using support::Seconds;

namespace {

/// Taps in quick succession on things that lay side by side before the first: each is meant, and each counts.
class QuickTaps : public ShopTest {
protected:
    /// A point of the node, which a tap there reaches.
    Vec2 on(const Node& node, Vec2 offset) const {
        const Vec2 point = player.middleOf(node) + offset;
        EXPECT_TRUE(player.liesIn(Director::instance().swallowerAt(point), node))
            << point.x << ", " << point.y;
        return point;
    }
    /// Points of two nodes that lie that far apart, on the line between their middles.
    std::pair<Vec2, Vec2> facing(const Node& one, const Node& other, float apart) const {
        const Vec2 from = player.middleOf(one);
        const Vec2 to = player.middleOf(other);
        const Vec2 way = to - from;
        const Vec2 step = way * (apart / 2 / std::hypot(way.x, way.y));
        const Vec2 between = (from + to) * 0.5f;
        return {on(one, between - step - from), on(other, between + step - to)};
    }
    /// Taps the points in turn, one every `apart`.
    void drum(const std::vector<Vec2>& points, Seconds apart) {
        for (const Vec2 point : points) {
            player.tapAt(point);
            player.wait(apart - Seconds(1.0 / support::kFramesPerSecond));
        }
    }
    /// A normal butterfly whose middle goes from one point to the other in its first flight, of 2.5 s and
    /// a tenth more for each step.
    Button& fly(Vec2 from, Vec2 to, std::uint32_t steps) {
        const auto x = [](Vec2 point) { return static_cast<std::uint32_t>(point.x - 20); };
        const auto y = [](Vec2 point) { return static_cast<std::uint32_t>(point.y - 506); };
        host.scriptChance({99, x(from), y(from), steps, x(to), y(to)});
        auto& butterfly = scene().butterflyLayer->addChild(Butterfly::create());
        return butterfly.child("imgButterfly").child<Button>("button");
    }
    /// One that hovers there for 4.4 s.
    Button& hoverAt(Vec2 point) { return fly(point, point, 19); }
    Node& stageCat(int id) const { return *player.find("imgSky/characters").findChildByTag(id); }
};

TEST_F(QuickTaps, OnTwoPawsThatTouchEachDrummedTapCounts) {
    startWithoutButterflies(1);
    for (const auto& [one, other] : {std::pair{4, 5}, std::pair{2, 4}}) {
        SCOPED_TRACE(testing::Message() << "cats " << one << " and " << other);
        const int before[] = {data.getNeedTapCount(one), data.getNeedTapCount(other)};
        const auto [a, b] = facing(*player.findPaw(one), *player.findPaw(other), 38);
        for (int i = 0; i < 5; ++i) drum({a, b}, 0.12s);
        EXPECT_EQ(data.getNeedTapCount(one), before[0] + 5);
        EXPECT_EQ(data.getNeedTapCount(other), before[1] + 5);
        player.wait(1s);
    }
}

TEST_F(QuickTaps, APawAndThenTheCatBesideItShowsThatCatBelow) {
    unlockCat(4);
    startWithoutButterflies(1);
    const Vec2 paw = on(*player.findPaw(5), {-25, -32});
    const Vec2 cat = on(player.find("subStageButton1"), {30, 89});
    ASSERT_TRUE(stageCat(4).covers(cat));
    ASSERT_LT(std::hypot(paw.x - cat.x, paw.y - cat.y), 50);
    drum({paw, cat}, 0.12s);
    EXPECT_EQ(data.getNeedTapCount(5), 1);
    EXPECT_EQ(data.getSubLayerNo(1, 0), 1);
    EXPECT_TRUE(scene().subLayer->child("imgBase").child("characters").findChildByTag(4));
}

TEST_F(QuickTaps, EachOfTwoButterfliesCloseTogetherOrOneOverAPawTakesItsTap) {
    startWithoutButterflies(1);
    Button& first = hoverAt({200, 900});
    Button& second = hoverAt({280, 900});
    drum({on(first, {15, 0}), on(second, {-30, 0})}, 0.12s);
    EXPECT_EQ(data.getMoney(), 2);

    player.wait(1s);
    const Node& paw = *player.findPaw(4);
    Button& crossing = hoverAt(player.middleOf(paw) + Vec2{60, 20});
    drum({on(crossing, {-45, 0}), on(paw, {-20, 0})}, 0.12s);
    EXPECT_EQ(data.getMoney(), 3);
    EXPECT_EQ(data.getNeedTapCount(4), 1);
}

TEST_F(QuickTaps, DrummingTwoPawsCatchesAButterflyThatFliesOverOneOnTheWay) {
    startWithoutButterflies(1);
    const auto [a, b] = facing(*player.findPaw(4), *player.findPaw(5), 38);
    // Up across `a`, on its far side from `b`, which it never covers.
    const Vec2 line = a + (a - b) * (15 / 38.0f);
    const Button& butterfly = fly(line - Vec2{0, 110}, line + Vec2{0, 90}, 0);
    ASSERT_FALSE(butterfly.covers(a));
    for (int i = 0; i < 10; ++i) drum({a, b}, 0.12s);
    EXPECT_EQ(data.getMoney(), 1);
    EXPECT_EQ(data.getNeedTapCount(4) + data.getNeedTapCount(5) + data.getMoney(), 20);
}

TEST_F(QuickTaps, ASecondTileOfTheShopsListIsChosen) {
    startWithoutButterflies(1);
    openShop(1, 1);
    const auto [left, right] = facing(tile(2), tile(3), 53);
    drum({left, right}, 0.15s);
    EXPECT_EQ(tilesWith("selectFrame"), std::vector{3});
}

TEST_F(QuickTaps, ADragThatStartsBesideTheTileJustTappedMovesTheListAndCoasts) {
    startWithoutButterflies(1);
    openShop(1, 1);
    const auto [left, right] = facing(tile(2), tile(3), 50);
    const float top = player.middleOf(tile(2)).y;
    player.tapAt(left);
    player.wait(0.1s);
    player.drag(right, right + Vec2{0, 150}, 0.2s);
    const float released = player.middleOf(tile(2)).y;
    EXPECT_NEAR(released, top + 150, 15);
    player.wait(1s);
    EXPECT_GT(player.middleOf(tile(2)).y, released + 50);
    EXPECT_EQ(tilesWith("selectFrame"), std::vector{2});
}

}  // namespace
