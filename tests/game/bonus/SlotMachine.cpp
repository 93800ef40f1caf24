/*
 * Plays the slot machine both as a bonus game and on the download screen. The fixture fixes
 * chance, starts the lanes and stops each one as the wanted symbol enters, then reads the result
 * back from the symbols' tags and positions. Chance is set before the start and stays fixed, so a
 * single value decides both whether a near miss is spun again and how that ends.
 */
#include "Classes/dialogs/bonus/SlotRules.h"
#include "Classes/scenes/DownloadScene.h"
#include "tests/game/bonus/BonusTest.h"

using namespace engine;
using slot::Line;

namespace {

constexpr Prize kMoney{ButterflyKind::Normal, 100};
constexpr Prize kJackpot{ButterflyKind::Gold, 10};

// Draws of chance on either side of the odds.
constexpr int kRespinWins = 49, kRespinLoses = 50, kLastSecondChance = 79, kNoSecondChance = 80;

class SlotMachine : public BonusTest {
protected:
    // Lanes count from 0 here but from 1 in the node names. The reference is to the live list, so
    // a caller sees symbols come and go while the lane turns.
    const Node::Children& symbolsOf(int lane) {
        return player.find("lane" + std::to_string(lane + 1)).children();
    }

    /// Stops each lane just as the wanted symbol comes in.
    void spinTo(const Line& line, int chance = kNoSecondChance) {
        host.fixChance(chance);
        player.tap("btnStart");
        // Stops the right lane first, then the left and the middle, so the result must not depend
        // on stopping from left to right.
        for (const int lane : {2, 0, 1}) {
            const auto& symbols = symbolsOf(lane);
            player.getReady();
            // The last child is the symbol that has just come in, and its tag is the symbol's
            // number.
            player.waitUntil([&] { return !symbols.empty() && symbols.back()->tag() == line[lane]; }, 2s);
            player.tap("btnStop" + std::to_string(lane + 1));
        }
    }

    /// The symbols at that height of the lanes.
    Line row(float y = 75) {
        // A lane with no symbol at exactly that height stays 0, so a lane caught between two steps
        // does not match an expected line.
        Line line{};
        for (int lane = 0; lane < slot::kLanes; ++lane) {
            for (const auto& symbol : symbolsOf(lane)) {
                if (symbol->position().y == y) line[lane] = symbol->tag();
            }
        }
        return line;
    }

    // Presses start and then every stop, to show that a finished or busy machine ignores them, or
    // to stop the lanes at once after a start.
    void pokeEveryButton() {
        for (const char* button : {"btnStart", "btnStop1", "btnStop2", "btnStop3"}) player.poke(button);
    }
};

TEST_F(SlotMachine, ThreeOfAKindPayOnce) {
    for (const auto& [symbol, prize] : {std::pair{1, kMoney}, {8, kMoney}, {9, kJackpot}}) {
        waitFor(kSlot);
        spinTo({symbol, symbol, symbol});
        if (prize == kJackpot) host.saveScreen("SlotLayer-jackpot");
        pokeEveryButton();
        EXPECT_FALSE(player.sees("btnClose"));
        expectWin(prize, 0.8s);
    }
    // One sound for each of the three rounds, although every button was poked after each win.
    EXPECT_EQ(heard("se_good"), 3);
}

TEST_F(SlotMachine, LanesStoppedBeforeTheirFirstStepStayWhereTheyWere) {
    waitFor(kSlot);
    host.saveScreen("SlotLayer");
    EXPECT_EQ(row(150), (Line{2, 9, 8}));
    EXPECT_EQ(row(), (Line{1, 2, 2}));
    EXPECT_EQ(row(0), (Line{9, 5, 1}));
    EXPECT_FALSE(player.sees("btnClose"));

    // Nothing turns yet, so this stop must have no effect; the start is heard only once, further
    // down.
    player.poke("btnStop1");
    host.fixChance(kNoSecondChance);
    // Start and all three stops come before the first step. The middle row keeps its pair of 2s,
    // and the draw of 80 denies it a respin, so the game ends at once.
    pokeEveryButton();
    EXPECT_EQ(row(), (Line{1, 2, 2}));
    EXPECT_TRUE(player.sees("btnClose"));
    pokeEveryButton();
    EXPECT_EQ(heard("se_start"), 1);
    EXPECT_EQ(heard("se_bad"), 0);
    expectLoss();
}

TEST_F(SlotMachine, MissWithoutAPairHasNoRespin) {
    waitFor(kSlot);
    // A draw of 79 would grant a pair its respin, but 1, 2, 3 has none. The miss is therefore
    // final, and the close button comes between 0.9 and 1.1 s.
    spinTo({1, 2, 3}, kLastSecondChance);
    player.wait(0.9s);
    EXPECT_FALSE(player.sees("btnClose"));
    player.wait(0.2s);
    EXPECT_TRUE(player.sees("btnClose"));
    EXPECT_EQ(row(), (Line{1, 2, 3}));
    host.saveScreen("SlotLayer-missed");
    expectLoss();
}

TEST_F(SlotMachine, RespinCompletesThePairOrLandsJustPastIt) {
    // Draws 49 and 50 both lie below 80, so each pair gets its respin; 49 then completes it and 50
    // does not. Only the odd lane moves: 4, 4, 1 ends as 4, 4, 4 or as 4, 4, 7. The rows cover
    // each of the three lanes as the odd one.
    const struct {
        Line miss;
        int chance;
        Line result;
        std::optional<Prize> prize;
    } cases[] = {{{4, 4, 1}, kRespinWins, {4, 4, 4}, kMoney},   {{4, 4, 1}, kRespinLoses, {4, 4, 7}, {}},
                 {{9, 2, 9}, kRespinWins, {9, 9, 9}, kJackpot}, {{9, 2, 9}, kRespinLoses, {9, 3, 9}, {}},
                 {{5, 9, 9}, kRespinWins, {9, 9, 9}, kJackpot}, {{5, 9, 9}, kRespinLoses, {1, 9, 9}, {}}};
    for (const auto& [miss, chance, result, prize] : cases) {
        waitFor(kSlot);
        spinTo(miss, chance);
        player.wait(3.8s);
        pokeEveryButton();
        EXPECT_FALSE(player.sees("btnClose"));
        // The result is due between 3.8 and 4.1 s. Waiting for the button rather than a fixed time
        // lets expectWin count its 0.8 s from there.
        player.waitUntil([&] { return player.sees("btnClose"); }, 0.3s);
        EXPECT_EQ(row(), result);
        if (prize) {
            expectWin(*prize, 0.8s);
        } else {
            expectLoss();
        }
    }
    EXPECT_EQ(heard("se_bad"), 3);
}

TEST_F(SlotMachine, ClosingBeforeTheNoticeKeepsThePrize) {
    waitFor(kSlot);
    spinTo({4, 4, 1}, kRespinWins);
    player.wait(2s);
    host.saveScreen("SlotLayer-respin");
    player.waitUntil([&] { return player.sees("btnClose"); });
    player.tap("btnClose");
    // Longer than the 0.8 s after which the notice would come, so one that still appeared after
    // closing would be caught.
    player.wait(2s);
    EXPECT_FALSE(player.sees<ModalLayer>());
    expectBalances(kMoney);
}

TEST_F(SlotMachine, PlaysWithoutEndOnTheDownloadScreen) {
    const Time lastBonus = data.getLastBonusTime();
    Director::instance().replaceScene(DownloadScene::createScene({}));
    player.wait(1s);
    EXPECT_EQ(player.pictureOf("imgTitle"), "dl_text.png");
    EXPECT_FALSE(player.sees("layerGray"));

    spinTo({4, 4, 1}, kRespinWins);
    // In the bonus game the respin is over after about 4 s. Here the same draw must leave 4, 4, 1
    // as it stands.
    player.wait(5s);
    EXPECT_EQ(row(), (Line{4, 4, 1}));
    for (int round = 1; round <= 2; ++round) {
        spinTo({9, 9, 9});
        pokeEveryButton();
        player.wait(1s);
        EXPECT_TRUE(player.sees<GoldButterflyDialog>());
        player.tap("btnClose");
        // No new game is opened between the rounds, so the points add up: 10, then 20.
        EXPECT_EQ(data.getPoint(), 10 * round);
    }
    player.tap("btnStart");
    player.wait(0.7s);
    host.saveScreen("SlotLayer-download");
    EXPECT_FALSE(player.sees("BonusDialog/btnClose"));
    // Play on this screen must leave the bonus countdown alone: no delay is logged, and the last
    // bonus time stays as it was.
    EXPECT_EQ(logged("delayタイム"), 0);
    EXPECT_EQ(data.getLastBonusTime(), lastBonus);

    player.tap("btnClose");
    player.waitUntil([&] { return player.sees("btnMenu"); });
}

}  // namespace
