#include <filesystem>

#include "Classes/common/ModalLayer.h"
#include "Classes/dialogs/general/LeavingHomeTutorialDialog.h"
#include "Classes/scenes/TutorialLayer.h"
#include "Classes/scenes/ZoomScene.h"
#include "tests/game/tutorial/TutorialTest.h"

using namespace engine;
using namespace common;

namespace {

class Newcomer : public TutorialTest {
protected:
    /// The tip is on one and the same button all the way up and down.
    static void expectTipOnAButton(const Node& pointer, float bob) {
        const Vec2 tip = support::Player::middleOf(pointer) - Vec2{0, bob};
        const Node* target = Director::instance().swallowerAt(tip);
        EXPECT_TRUE(dynamic_cast<const Button*>(target));
        for (const float y : {-15.0f, 15.0f})
            EXPECT_EQ(Director::instance().swallowerAt(tip + Vec2{0, y}), target);
    }

    /// The words that an arrow carries hide no text of the screen beneath, or of the dialog on top.
    void expectHintsHideNoText(const Node& pointer) const {
        constexpr float kClearMargin = 8;  // of the bubble's picture
        const auto boxOf = [](const Node& node) {
            return node.toWorld().bounds({0, 0, node.contentSize().width, node.contentSize().height});
        };
        const auto dialogs = player.all<ModalLayer>();
        const Node* beneath =
            dialogs.empty() ? static_cast<const Node*>(Director::instance().runningScene()) : dialogs.front();
        const auto labels = player.all<Label>();
        for (const Label* hint : labels) {
            if (!support::Player::liesIn(hint, pointer)) continue;
            Rect bubble = boxOf(*hint->parent());
            bubble = {bubble.x + kClearMargin, bubble.y + kClearMargin, bubble.width - 2 * kClearMargin,
                      bubble.height - 2 * kClearMargin};
            for (const Label* text : labels) {
                if (!support::Player::liesIn(text, *beneath) || support::Player::liesIn(text, pointer))
                    continue;
                const Rect shared = overlap(bubble, boxOf(*text));
                EXPECT_EQ(shared.width * shared.height, 0) << hint->text() << " hides " << text->text();
            }
        }
    }
};

TEST_F(Newcomer, SeesAtEveryStepATextThatFitsOrAnArrowThatStaysOnItsTarget) {
    const std::set<int> pictured = {0, 2, 8, 18, 35, 47, 50};
    player.relaunch();
    for (int no = 0; no < tutorial::kEnd; playUntil(++no)) {
        SCOPED_TRACE("step " + std::to_string(no));
        ASSERT_EQ(step(), no);
        player.wait(2.1s);
        if (pictured.contains(no)) host.saveScreen("TutorialLayer-" + std::to_string(no));
        if (!arrow()) {
            expectUnwrapped(*player.find("imgFrame").findChild<Label>(""));
        } else if (!player.seesText("任意位置") && no != tutorial::kCatchButterflies) {
            const float bob = arrow()->parent()->position().y;
            expectTipOnAButton(*arrow(), bob);
            if (const Node* second = arrow()->findChild("then")) expectTipOnAButton(*second, bob);
        }
        if (arrow()) expectHintsHideNoText(*arrow());
    }
}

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
