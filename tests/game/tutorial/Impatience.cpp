/*
 * Plays the tutorial as an impatient user would and checks that it neither skips a step nor gets
 * stuck. The directed tests use playUntil to reach a step, misuse it in one particular way and
 * look at the step, the arrow or the saved data. The random test mixes careless input with
 * obedient input, checks the step after each one, and goes on until the tutorial ends.
 */
#include "Classes/dialogs/general/CommonDialog.h"
#include "engine/ui/ScrollView.h"
#include "tests/game/tutorial/TutorialTest.h"

using namespace engine;
using namespace common;

namespace {

class Impatience : public TutorialTest {
protected:
    Impatience() { player.relaunch(); }
    // Needs a step that shows an arrow, since the result of arrow() is dereferenced unchecked.
    Vec2 tip() const { return player.middleOf(*arrow()); }
};

TEST_F(Impatience, TheGaugeFillsOnlyAtItsOwnStep) {
    playUntil(tutorial::kPetQuickly);
    // Remembered now because the arrow points elsewhere at later steps, while the cat is still to
    // be tapped.
    const Vec2 cat = tip();
    // Two taps short, so petting could fill the gauge too early. No notice may be open on reaching
    // kFillGauge, where a single tap must then do.
    data.setCharacterTapCount(1, Common::getPicBookOpenTotalTapCount(1) - 2);
    playUntil(tutorial::kFillGauge);
    EXPECT_EQ(player.all<CommonDialog>().size(), 0u);
    player.tapAt(cat);
    EXPECT_EQ(step(), tutorial::kCloseBookNotice);

    playUntil(tutorial::kCloseCloseUp);
    // One tap short of the second total: the next tap would reach it, yet no notice may open over
    // the close-up.
    data.setCharacterTapCount(1, Common::getPicBookOpenTotalTapCount(2) - 1);
    player.tapAt(cat);
    EXPECT_FALSE(player.sees<CommonDialog>());
}

TEST_F(Impatience, ANeighbourWhoseGaugeIsFullDoesNotTakeTheFirstCatsPlace) {
    unlockCat(4);
    data.setCharacterTapCount(4, 5000);
    player.relaunch();
    playUntil(tutorial::kTapCat);
    player.tap(player.find("imgBase/characters").findChildByTag(4)->child("button"));
    player.wait(1.1s);
    playUntil(tutorial::kCloseBookNotice);
    // The tap on the neighbour must not have counted, nor have ended the step meant for the first
    // cat.
    EXPECT_EQ(data.getCharacterTapCount(4), 5000);
}

TEST_F(Impatience, ADoubleTapDoesNotSkipAStepThatAnyTapEnds) {
    for (const int before : {tutorial::kOpenFirstPage, tutorial::kOpenCloseUp, tutorial::kLookAtGauge}) {
        playUntil(before);
        // Taken before the first tap, because that tap moves the tutorial on and the second must
        // land on the same spot.
        const Vec2 point = tip();
        player.tapAt(point);
        player.wait(0.2s);
        player.tapAt(point);
        EXPECT_EQ(step(), before + 1);
    }
}

TEST_F(Impatience, BackingOutOfThePurchaseBringsItsArrowBack) {
    playUntil(tutorial::kConfirmPurchase);
    player.tap("btnClose");
    EXPECT_EQ(arrow()->name(), "shopItem");
    finishTutorial();
}

TEST_F(Impatience, ChoosesOnlyTheKotatsuJustBoughtForTheRoom) {
    playUntil(tutorial::kPickMakeoverItem);
    // Tapping the default item must leave the step unchanged.
    player.tap(*player.find<ScrollView>("scrollView").findChildByTag(kDefaultItem));
    EXPECT_EQ(step(), tutorial::kPickMakeoverItem);
    finishTutorial();
    EXPECT_TRUE(tutorial::isOnOffer(data.getInteriorItemSettingNo(1, "kotatsu")));
}

const std::set<int> kListSteps = {tutorial::kOpenFirstPage, tutorial::kPickShopCategory,
                                  tutorial::kPickShopItem, tutorial::kPickMakeoverCategory};

/// Taps, drags and leaves at random, and heeds the tutorial only now and then.
class RandomTapper : public TutorialTest, public testing::WithParamInterface<int> {
protected:
    // Gives 0 to limit - 1; limit must be above 0, as it is the divisor.
    int below(int limit) { return static_cast<int>(dice_() % static_cast<unsigned>(limit)); }
    Vec2 anywhere() { return {static_cast<float>(below(640)), static_cast<float>(below(1136))}; }

    // Of 100 choices, 45 tap a button, 15 tap anywhere, 6 drag, 2 leave for up to 79 hours and 4
    // hold the finger down. The other 28 fall through and tap the previous spot again, which
    // produces double taps.
    void fidget() {
        const int choice = below(100);
        if (choice < 45) {
            const auto buttons = player.all<Button>();
            finger_ = player.middleOf(*buttons[below(std::min<int>(std::ssize(buttons), 12))]);
        } else if (choice < 60) {
            finger_ = anywhere();
        } else if (choice < 66) {
            return player.drag(anywhere(), anywhere());
        } else if (choice < 68) {
            return player.goAwayFor(std::chrono::hours(below(80)));
        } else if (choice < 72) {
            player.touch(TouchEventType::Began, finger_);
            player.wait(2.5s);
            return player.touch(TouchEventType::Ended, finger_);
        }
        player.tapAt(finger_);
        // Zero to seven frames, so the next input may arrive before the screen has settled.
        host.stepFrames(below(8));
    }

    /// Undoes what its own fidgeting has put in the arrow's way, and does as it is told.
    void heed() {
        if (step() == tutorial::kPickShopItem && player.sees<CommonDialog>()) return player.confirm();
        if (kListSteps.contains(step())) {
            const Vec2 middle = player.middleOf(player.find<Scroller>());
            // Dragging right and down at once brings both a paged list and a vertical one back
            // towards the start, where the arrow's entry can be reached.
            player.drag(middle + Vec2{-200, 200}, middle + Vec2{200, -200});
            player.wait(1s);
        }
        followOnce();
    }

    // One input may keep the step or raise it by one. Two exceptions are allowed: closing the
    // purchase goes back to picking an item, and a tap at kLookAtGauge may lead to the step after
    // kLookAtMarks.
    void expectSoundMove(int from) const {
        const bool backsOut = from == tutorial::kConfirmPurchase && step() == tutorial::kPickShopItem;
        const bool tapsGauge = from == tutorial::kLookAtGauge && step() == tutorial::kLookAtMarks + 1;
        EXPECT_TRUE(step() == from || step() == from + 1 || backsOut || tapsGauge)
            << from << " to " << step();
        EXPECT_LE(player.all<CommonDialog>().size(), 1u) << "at step " << step();
    }

private:
    // Seeded from the test parameter, so a failing run can be repeated with the same choices.
    std::mt19937 dice_{static_cast<unsigned>(GetParam())};
    Vec2 finger_;
};

TEST_P(RandomTapper, SkipsNoStepAndIsNeverStuck) {
    // Seeds 0 to 6 give seven consecutive days, so each day of the week is played once.
    host.setTime(timeOf(2026, 12, 20 + GetParam() % 7));
    host.seedChance(GetParam());
    // With a video ready to show, the check below that none was requested means something.
    java.videoReady = true;
    player.relaunch();
    for (int inputs = 0; step() < tutorial::kEnd && !HasFailure(); ++inputs) {
        // The limit covers the whole run, not a single step.
        ASSERT_LT(inputs, 5000) << "stuck at step " << step();
        const int from = step();
        // About one input in five follows the tutorial; the rest are careless.
        if (below(5) == 0) {
            heed();
        } else {
            fidget();
        }
        expectSoundMove(from);
    }
    EXPECT_FALSE(tutorial::isRunning());
    EXPECT_EQ(data.getPoint(), 5);
    EXPECT_THAT(java.callsOf("adfurikunShowVideo"), testing::IsEmpty());
    int bought = 0;
    for (int item = 2; item <= tutorial::kLastAffordableItem; ++item)
        bought += data.hasInteriorItem(1, "kotatsu", item);
    // Exactly one item, however often the random taps hit the shop or backed out of the purchase.
    EXPECT_EQ(bought, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapper, testing::Range(0, 7));

}  // namespace
