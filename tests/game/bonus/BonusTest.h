#pragma once

#include "Classes/dialogs/bonus/GoldButterflyDialog.h"
#include "Classes/dialogs/bonus/Prize.h"
#include "tests/game/GameTest.h"

/// A game in progress, in which the countdown brings up bonus games.
class BonusTest : public GameTest {
protected:
    /// In the order of the countdown's draw.
    enum Game { kSlot, kQuiz, kScratch };

    BonusTest() { startGame(); }

    /// Empties the purse and lets the countdown run out. Chance then always gives `game + 3 * variant`.
    void waitFor(Game game, int variant = 0) {
        data.setMoney(0);
        data.setPoint(0);
        host.fixChance(game + 3 * variant);
        host.skipTime(120s);
        player.waitUntil([&] { return player.sees("BonusDialog"); }, 2s);
        openedAt = data.getLastBonusTime();
        wonAt_.reset();
    }

    /// Marks the tap that won, when more play follows it before `expectWin`.
    void markWin() { wonAt_ = host.framesStepped(); }

    void expectBalances(Prize prize) {
        const bool gold = prize.kind == ButterflyKind::Gold;
        EXPECT_EQ(data.getMoney(), gold ? 0 : prize.count);
        EXPECT_EQ(data.getPoint(), gold ? prize.count : 0);
    }

    /// The prize has been won, just now or at the marked tap: it is paid once, and `delay` after the win its
    /// notice takes the game's place.
    void expectWin(Prize prize, support::Seconds delay) {
        const int& resumes = countPosts(notice::kCharacterAnimeResume);
        const int resumesBefore = resumes;
        expectBalances(prize);
        const int since = wonAt_ ? host.framesStepped() - *wonAt_ : 0;
        player.wait(delay - 0.15s - support::Seconds(since / double(support::kFramesPerSecond)));
        EXPECT_FALSE(player.sees<GoldButterflyDialog>());
        player.wait(0.25s);
        const bool gold = prize.kind == ButterflyKind::Gold;
        EXPECT_TRUE(player.seesText((gold ? "了金蝴蝶✕" : "了蝴蝶✕") + std::to_string(prize.count) + "！"));
        EXPECT_EQ(resumes, resumesBefore);

        player.tap("btnClose");
        EXPECT_FALSE(player.sees<ModalLayer>());
        expectBalances(prize);
        EXPECT_EQ(player.reads(gold ? "textPoint" : "textMoney"), std::to_string(prize.count));
        EXPECT_EQ(data.getLastBonusTime(), openedAt);
    }

    /// The game is over with nothing won, and closing it restarts the countdown.
    void expectLoss() {
        player.wait(2s);
        player.tap("btnClose");
        EXPECT_FALSE(player.sees<ModalLayer>());
        expectBalances({});
        EXPECT_GT(data.getLastBonusTime(), openedAt);
    }

    int openedAt = 0;

private:
    std::optional<int> wonAt_;
};
