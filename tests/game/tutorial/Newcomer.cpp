#include <array>
#include <filesystem>

#include "Classes/characters/Butterfly.h"
#include "Classes/common/ModalLayer.h"
#include "Classes/dialogs/general/LeavingHomeTutorialDialog.h"
#include "Classes/scenes/ArrowFollower.h"
#include "Classes/scenes/TutorialLayer.h"
#include "Classes/scenes/ZoomScene.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "tests/game/tutorial/TutorialTest.h"

using namespace engine;
using namespace common;

namespace {

/// How far the tutorial's arrows bob up and down.
constexpr float kBob = 15;

class Newcomer : public TutorialTest {
protected:
    /// What the pictures of the steps are called.
    std::string pictures = "TutorialLayer-";

    /// The tip is on one and the same button all the way up and down.
    static void expectTipOnAButton(const Node& pointer, float bob) {
        const Vec2 tip = support::Player::middleOf(pointer) - Vec2{0, bob};
        const Node* target = Director::instance().swallowerAt(tip);
        EXPECT_TRUE(dynamic_cast<const Button*>(target));
        for (const float y : {-kBob, kBob})
            EXPECT_EQ(Director::instance().swallowerAt(tip + Vec2{0, y}), target);
    }

    /// Neither an arrow nor its words lie, anywhere up or down, on any text of the topmost screen, or on a
    /// button but the one that the arrow points at.
    void expectCoversNothingButItsTarget() const {
        const float bob = arrow()->parent()->position().y;
        for (const Node* pointer : {arrow(), arrow()->findChild(ArrowFollower::kSecondPart)}) {
            if (!pointer) continue;
            const Node* target = Director::instance().swallowerAt(support::Player::middleOf(*pointer));
            for (const Sprite* part : partsOf(*pointer)) {
                for (const float y : {-kBob, kBob}) {
                    for (const std::string& what : coveredBy(shapeOf(*part, {0, y - bob}), target))
                        ADD_FAILURE() << pointer->name() << " covers " << what << " at " << y;
                }
            }
        }
    }

    /// Opens each message box by which the step refuses, which must show what it says, and closes it again.
    void openRefusals() {
        if (step() != tutorial::kPickShopItem) return;
        player.tap("btnClose");
        expectRefusal("买下来试试吧！");
        Node& goldItem =
            *player.find<ScrollView>("scrollView").findChildByTag(tutorial::kLastAffordableItem + 1);
        player.scrollTo(goldItem);
        player.tap(goldItem);
        expectRefusal("用蝴蝶换的吧！");
        const Vec2 middle = support::Player::middleOf(*Scroller::around(&goldItem));
        for (int drag = 0; drag < 3; ++drag) player.drag(middle, middle - Vec2{0, 300}, 0.3s);
        player.wait(1s);
    }

    /// Scrolls or pages the list that the arrow points into and back, and sees the arrow on its entry or,
    /// while the entry is out of view, out of sight.
    void scrollTheList() {
        Node& entry = *Director::instance().swallowerAt(support::Player::middleOf(*arrow()));
        Scroller* list = Scroller::around(&entry);
        if (!list) return;
        ASSERT_NE(&entry, list) << "the arrow points between the entries";
        const Vec2 middle = support::Player::middleOf(*list);
        const Vec2 drag = dynamic_cast<const PageView*>(list) ? Vec2{-300, 0} : Vec2{0, 220};
        for (const Vec2 by : {drag, drag * -2}) {
            player.drag(middle, middle + by, 0.3s);
            player.wait(1s);
            expectOnOrOutOfSight(entry, *list);
        }
        EXPECT_FALSE(partsOf(*arrow()).empty()) << "the list is back, and the arrow is not";
    }

private:
    using Quad = std::array<Vec2, 4>;

    void expectRefusal(std::string_view words) {
        player.wait(0.3s);
        EXPECT_TRUE(player.seesText(words));
        host.saveScreen(pictures + "refusal" + std::to_string(step()));
        expectCoversNothingButItsTarget();
        player.confirm();
    }

    void expectOnOrOutOfSight(const Node& entry, const Node& list) const {
        const Vec2 tip = support::Player::middleOf(*arrow());
        if (partsOf(*arrow()).empty()) {
            EXPECT_FALSE(list.covers(tip)) << "no arrow points at an entry in view";
        } else {
            EXPECT_EQ(Director::instance().swallowerAt(tip), &entry) << "the arrow has left its entry";
        }
    }

    /// The texts and the buttons of the topmost screen but the target that a picture of the overlay lies on.
    std::vector<std::string> coveredBy(const Quad& shape, const Node* target) const {
        const Node& overlay = player.find<TutorialLayer>();
        const auto dialogs = player.all<ModalLayer>();
        const Node& top = dialogs.empty() ? static_cast<const Node&>(*Director::instance().runningScene())
                                          : *dialogs.front();
        const auto beneath = [&](const Node* node) {
            return support::Player::liesIn(node, top) && !support::Player::liesIn(node, overlay);
        };
        std::vector<std::string> covered;
        for (const Label* text : player.all<Label>()) {
            if (beneath(text) && overlaps(shape, boxOf(*text, text->textBox())))
                covered.push_back("the text " + text->text());
        }
        for (const Button* button : player.all<Button>()) {
            // Butterflies fly over everything, and a spacer is a place to tap that shows nothing.
            if (!beneath(button) || button == target || button->picture() == "res/spacer.png" ||
                dynamic_cast<const Butterfly*>(button))
                continue;
            const Size size = button->contentSize();
            if (overlaps(shape, boxOf(*button, Rect{0, 0, size.width, size.height})))
                covered.push_back("the button " + button->name() + " " + std::to_string(int(size.width)) +
                                  "x" + std::to_string(int(size.height)));
        }
        return covered;
    }

    /// The pictures of the pointer that are on screen, without those of a second pointer in it.
    static std::vector<const Sprite*> partsOf(const Node& pointer) {
        std::vector<const Sprite*> parts;
        for (const auto& child : pointer.children()) {
            if (child->name() == ArrowFollower::kSecondPart || !child->isOnScreen()) continue;
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) parts.push_back(sprite);
        }
        return parts;
    }

    /// The corners of a picture on screen, within the transparent rim that pictures of this kind have, when
    /// it is moved by that much.
    static Quad shapeOf(const Sprite& part, Vec2 shift) {
        constexpr float kRim = 8;
        const Size size = part.contentSize();
        const Transform toWorld = part.toWorld();
        return {toWorld.apply({kRim, kRim}) + shift, toWorld.apply({size.width - kRim, kRim}) + shift,
                toWorld.apply({size.width - kRim, size.height - kRim}) + shift,
                toWorld.apply({kRim, size.height - kRim}) + shift};
    }

    /// A part of a node on screen, cut to the lists that it lies in.
    static Rect boxOf(const Node& node, Rect part) {
        Rect box = node.toWorld().bounds(part);
        for (const Node* above = node.parent(); above; above = above->parent()) {
            if (above->clipsChildren())
                box = overlap(box, above->toWorld().bounds(
                                       {0, 0, above->contentSize().width, above->contentSize().height}));
        }
        return box;
    }

    /// Whether a turned rectangle and an upright one share any room: neither lies wholly to one side of an
    /// edge of the other.
    static bool overlaps(const Quad& shape, Rect box) {
        if (box.width <= 0 || box.height <= 0) return false;
        const Quad corners = {Vec2{box.x, box.y}, Vec2{box.x + box.width, box.y},
                              Vec2{box.x + box.width, box.y + box.height}, Vec2{box.x, box.y + box.height}};
        const auto apart = [](const Quad& a, const Quad& b, Vec2 axis) {
            const auto span = [&](const Quad& quad) {
                float low = INFINITY, high = -INFINITY;
                for (const Vec2 corner : quad) {
                    const float along = corner.x * axis.x + corner.y * axis.y;
                    low = std::min(low, along);
                    high = std::max(high, along);
                }
                return std::pair{low, high};
            };
            const auto [lowA, highA] = span(a);
            const auto [lowB, highB] = span(b);
            return highA <= lowB || highB <= lowA;
        };
        const Vec2 across = shape[1] - shape[0], up = shape[3] - shape[0];
        for (const Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-across.y, across.x}, Vec2{-up.y, up.x}}) {
            if (apart(shape, corners, axis)) return false;
        }
        return true;
    }
};

/// The screen that the layouts are drawn for, and a tall one, on which they keep to its top.
class NewcomerOnScreen : public Newcomer, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(NewcomerOnScreen, SeesAtEveryStepATextThatFitsOrAnArrowThatStaysOnItsTargetAndHidesNothing) {
    const auto [width, height] = GetParam();
    if (height > 1136) pictures += "tall-";
    const std::set<int> pictured = {0, 2, 7, 8, 9, 12, 18, 28, 31, 34, 35, 39, 41, 42, 43, 47, 50};
    host.setFrameSize(width, height);
    player.relaunch();
    for (int no = 0; no < tutorial::kEnd; playUntil(++no)) {
        SCOPED_TRACE("step " + std::to_string(no));
        ASSERT_EQ(step(), no);
        player.wait(2.1s);
        if (pictured.contains(no)) host.saveScreen(pictures + std::to_string(no));
        if (!arrow()) {
            expectUnwrapped(*player.find("imgFrame").findChild<Label>(""));
            continue;
        }
        expectCoversNothingButItsTarget();
        openRefusals();
        scrollTheList();
        if (!player.seesText("任意位置") && no != tutorial::kCatchButterflies) {
            const float bob = arrow()->parent()->position().y;
            expectTipOnAButton(*arrow(), bob);
            if (const Node* second = arrow()->findChild(ArrowFollower::kSecondPart))
                expectTipOnAButton(*second, bob);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShortAndTall, NewcomerOnScreen,
                         testing::Values(std::pair{640, 1136}, std::pair{1080, 2340}));

TEST_F(Newcomer, IsGivenGoldButterfliesAndTheRestOfTheHouseAtTheEndAndOnlyOnce) {
    player.relaunch();
    playUntil(tutorial::kEnd - 1);
    player.wait(130s);
    finishTutorial();
    EXPECT_FALSE(player.sees<TutorialLayer>());
    EXPECT_EQ(player.reads("textPoint"), "5");
    EXPECT_EQ(data.getBonusRemainingTime(), kBonusIntervalSeconds);
    EXPECT_TRUE(player.find<Button>("btnLeft").isEnabled() && player.find<Button>("btnRight").isEnabled());

    player.relaunch();
    EXPECT_FALSE(player.sees<TutorialLayer>());
    EXPECT_EQ(player.reads("textPoint"), "5");
    EXPECT_EQ(data.getInteriorItemSettingNo(1, "kotatsu"), 2);
}

TEST_F(Newcomer, WatchesTheCatForAMomentBeforeTheNextText) {
    player.relaunch();
    for (const auto& [action, pause] : {std::pair{tutorial::kTapCat, 1s}, {tutorial::kPetQuickly, 2s}}) {
        playUntil(action + 1);
        player.wait(pause - 0.5s);
        EXPECT_FALSE(player.sees("btnCenter")) << action;
        player.wait(0.5s);
        EXPECT_TRUE(player.sees("btnCenter")) << action;
    }
}

TEST_F(Newcomer, StartsOverAfterQuittingAndFinishes) {
    player.relaunch();
    for (const auto& [quitAt, away] :
         {std::pair{3, 0h}, {14, 72h}, {24, 0h}, {37, 72h}, {46, 0h}, {51, 0h}}) {
        playUntil(quitAt);
        player.relaunchAfter(away);
        ASSERT_EQ(step(), tutorial::kFirstStep) << quitAt;
    }
    finishTutorial();
}

TEST_F(Newcomer, GoesOnAfterDaysAwayAndIsTaughtAboutHungerOnlyAfterwards) {
    player.relaunch();
    for (const int leaveAt : {2, 9, 13, 19, 28, 35, 44, 50}) {
        playUntil(leaveAt);
        player.goAwayFor(72h);
        player.wait(31s);
        ASSERT_EQ(step(), leaveAt);
        ASSERT_FALSE(player.sees<LeavingHomeTutorialDialog>()) << leaveAt;
    }
    finishTutorial();
    player.waitUntil([&] { return player.sees<LeavingHomeTutorialDialog>(); }, 31s);
}

TEST_F(Newcomer, GetsMoreButterfliesWhenThereAreTooFewToCatchFive) {
    data.setNowCustomerTouchedTime(1);
    player.relaunch();
    playUntil(tutorial::kCatchButterflies);
    ASSERT_EQ(scene().getCustomerCount(), 1);
    finishTutorial();
    EXPECT_EQ(data.getCustomerTapCount(kNormalButterfly), 5);
}

TEST_F(Newcomer, OverlayAlsoCoversTheCloseUpSceneAndCanCountAStepUnseen) {
    player.relaunch();
    playUntil(tutorial::kLookAtCloseUp);
    Director::instance().replaceScene(ZoomScene::createScene(1));
    host.stepFrames(1);
    notifications::post(notice::kTutorialNext);
    EXPECT_EQ(step(), tutorial::kLookAtCloseUp + 1);
    EXPECT_FALSE(player.sees("btnCenter"));
    notifications::post(notice::kTutorialShow);
    EXPECT_TRUE(player.sees("btnCenter"));
}

/// The day of the week changes prices, butterflies and what a tap is worth.
class NewcomerOnDay : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(NewcomerOnDay, FinishesOnAShortAndOnATallScreen) {
    for (const auto& [width, height] : {std::pair{640, 1136}, {1080, 2340}}) {
        host.quit();
        for (const auto& file : std::filesystem::directory_iterator(host.writableDir())) remove(file);
        host.setFrameSize(width, height);
        host.setTime(timeOf(2026, 12, 20 + GetParam()));
        player.relaunch();
        ASSERT_EQ(step(), tutorial::kFirstStep);
        finishTutorial();
    }
}

INSTANTIATE_TEST_SUITE_P(SundayToSaturday, NewcomerOnDay, testing::Range(0, 7));

}  // namespace
