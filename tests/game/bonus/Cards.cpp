/*
 * Plays the quiz and the scratch card as bonus games of the countdown, and checks that the first
 * choice alone decides the prize. A test fixes the draw through waitFor, taps, marks the winning
 * tap where more input follows, and leaves payment, notice and closing to expectWin or expectLoss.
 * The drawing of places for the gold prizes is also tested alone, without a running game.
 */
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "Classes/Varnix/Varnix.h"
#include "Classes/dialogs/bonus/QuizDialog.h"
#include "Classes/dialogs/bonus/ScratchRules.h"
#include "engine/base/Text.h"
#include "engine/platform/Chance.h"
#include "engine/storage/PropertyList.h"
#include "tests/game/bonus/BonusTest.h"

using namespace engine;

namespace {

constexpr Prize kQuizPrize{ButterflyKind::Gold, 3};

using BonusGames = BonusTest;

TEST_F(BonusGames, EachGameAsksOnceForAnInterstitial) {
    // One entry has frequency 0 and one 100, so exactly one request is expected, whichever game is
    // up.
    Varnix::setJsonData(nlohmann::json::parse(R"({"3": [{"ad_network_id": "1", "frequency": "0"},
                                                        {"ad_network_id": "1", "frequency": "100"}]})"));
    for (const Game game : {kSlot, kQuiz, kScratch}) {
        waitFor(game);
        // Cleared after the game has opened, so that only requests made from here on are counted:
        // none after 0.5 s, one after 3.5 s.
        logLines.clear();
        player.wait(0.5s);
        EXPECT_EQ(logged("AdManager::showAllScreenImage"), 0);
        player.wait(3s);
        EXPECT_EQ(logged("AdManager::showAllScreenImage"), 1);
        player.find<ModalLayer>().hide();
    }
}

using Quiz = BonusTest;

TEST_F(Quiz, OnlyTheFirstAnswerCounts) {
    // Question 2 is about sleep, and B is right; question 5 is about calico cats, and A is.
    for (const auto& [variant, right, wrong] : {std::tuple{0, "btnB", "btnA"}, {1, "btnA", "btnB"}}) {
        // Variant 0 fixes the draw at 1 + 3 * 0 = 1 and variant 1 at 1 + 3 * 1 = 4. Both select
        // the quiz, and as questions count from 1 they bring up numbers 2 and 5.
        waitFor(kQuiz, variant);
        // A touch that moves off by 5 in each direction is no answer: no result may show.
        player.drag(player.middleOf(player.find(wrong)), {5, 5});
        EXPECT_FALSE(player.sees("imgResult") || player.sees("btnClose"));
        host.saveScreen("QuizDialog");
        player.tap(right);
        // Marked right after the first answer, because the tap, the poke and the screenshots that
        // follow take up part of the 1.3 s.
        markWin();
        player.tap(right);
        player.poke(wrong);
        host.saveScreen("QuizDialog-right");
        EXPECT_FALSE(player.sees("btnClose"));
        expectWin(kQuizPrize, 1.3s);

        // Opens a new game with an empty purse, so that expectLoss can demand balances of zero
        // after the win above.
        waitFor(kQuiz, variant);
        player.tap(wrong);
        player.poke(right);
        EXPECT_EQ(player.pictureOf("imgResult"), "quiz_hazure.png");
        EXPECT_FALSE(player.sees("btnClose"));
        player.wait(0.9s);
        host.saveScreen("QuizDialog-wrong");
        expectLoss();
    }
}

TEST_F(Quiz, EveryQuestionComesUpAndLiesWithinThePanel) {
    const int count = static_cast<int>(readValueMap("infos/Quiz.plist").size());
    for (int number = 1; number <= count; ++number) {
        host.fixChance(number - 1);
        auto& quiz = show(QuizDialogCreator::createLayer());
        const auto& card = player.find<Sprite>("imgQuestion");
        EXPECT_EQ(card.picture(), format("question/quiz_%02d.png", number));
        // The quad is where the picture is drawn within the card; it has to keep clear of both
        // side edges, not merely touch them.
        const Rect ink = card.frame().quad;
        EXPECT_GT(ink.x, 0) << number;
        EXPECT_LT(ink.x + ink.width, card.contentSize().width) << number;
        quiz.hide();
    }
}

TEST_F(Quiz, KeepsItsPicturesWhenItOpensInTheFrameInWhichAnotherCloses) {
    waitFor(kQuiz);
    // The old dialog hides and the new one opens in the same callback. If the closing one dropped
    // the shared pictures, the new one would be left without them; once that is closed too, they
    // must be gone.
    player.find<QuizDialog>().runAfter(0, [&] {
        player.find<QuizDialog>().hide();
        QuizDialogCreator::createLayer()->showPriority();
    });
    host.stepFrames(2);
    player.tap("btnB");
    expectWin(kQuizPrize, 1.3s);
    EXPECT_FALSE(frames::contains("quiz_atari.png"));
}

using ScratchCard = BonusTest;

TEST_F(ScratchCard, FirstCoverPaysWhatItHid) {
    // These draws put the gold under pictures 3, 4 and 5.
    for (const auto& [cover, picture, prize] :
         {std::tuple{"3", "scratch_item02.png", Prize{ButterflyKind::Gold, 10}},
          {"4", "scratch_item02.png", {ButterflyKind::Gold, 1}},
          {"9", "scratch_item01.png", {ButterflyKind::Normal, 100}}}) {
        waitFor(kScratch);
        EXPECT_FALSE(player.sees("btnClose"));
        if (prize.count == 10) host.saveScreen("ScratchDialog");
        player.tap(cover);
        // The second tap on the same cover and the tap on cover 1 must change nothing: the prize
        // stays single and cover 1 opaque.
        markWin();
        player.tap(cover);
        player.tap("1");
        player.wait(0.4s);
        host.saveScreen(format("ScratchDialog-%d", prize.count));

        const auto& shown = player.find<Sprite>(format("picture%s", cover));
        EXPECT_EQ(shown.picture(), picture);
        EXPECT_EQ(shown.child<Sprite>("count").picture(), format("scratch_%d.png", prize.count));
        EXPECT_TRUE(player.find(cover).covers(player.middleOf(shown)));
        EXPECT_EQ(player.find(cover).opacity(), 0);
        EXPECT_EQ(player.find("1").opacity(), 255);
        expectWin(prize, 1.6s);
    }
}

TEST(ScratchRules, GoldPrizesNeverShareAPictureAndEachMayLieUnderAny) {
    constexpr int kPictures = 9;
    // The fixed seed makes each run draw the same 300 cards.
    std::mt19937 series(12);
    setChance([&] { return static_cast<std::uint32_t>(series()); });
    std::array<std::set<int>, scratch::kGoldPrizes.size()> placesOfEachPrize;
    for (int card = 0; card < 300; ++card) {
        const scratch::GoldPlaces places = scratch::drawGoldPlaces(kPictures);
        EXPECT_EQ(std::set(places.begin(), places.end()).size(), places.size());
        for (std::size_t prize = 0; prize < places.size(); ++prize)
            placesOfEachPrize[prize].insert(places[prize]);
    }
    // The installed function refers to the local generator, so it has to be taken out before the
    // test returns.
    setChance({});
    for (const std::set<int>& places : placesOfEachPrize) {
        // Nine different places, with 1 the smallest and 9 the largest, can only be all of 1 to 9.
        EXPECT_EQ(places.size(), std::size_t{kPictures});
        EXPECT_EQ(*places.begin(), 1);
        EXPECT_EQ(*places.rbegin(), kPictures);
    }
    // Three pictures are just enough for the three gold prizes, so each is used; with two there is
    // no valid answer and the draw throws.
    EXPECT_THAT(scratch::drawGoldPlaces(3), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_THROW(scratch::drawGoldPlaces(2), DataError);
}

}  // namespace
