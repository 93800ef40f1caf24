#include "Classes/characters/MainCharaButton.h"
#include "Classes/dialogs/general/LeavingHomeDialog.h"
#include "tests/game/shop/ShopTest.h"

using namespace engine;
using namespace common;

namespace {

/// 2038-01-19 03:14:07 UTC, the last second that a signed 32-bit count holds.
constexpr Time kLast32BitSecond = 2147483647;

class After2038 : public ShopTest {
protected:
    After2038() {
        java.videoReady = true;
        host.fixChance(49);  // The movie character comes whenever it may.
    }

    int tapPaw(CharaId id) {
        const int before = data.getNeedTapCount(id);
        player.tap(*player.findPaw(id));
        return data.getNeedTapCount(id) - before;
    }
    bool shopOffersVideo() {
        openShop(1, 1);
        const bool offered = player.sees("btnMovie");
        if (offered) player.tap("btnMovie");
        player.tap("btnClose");
        return offered;
    }
};

TEST_F(After2038, BonusGamesVideosDoublingAndHungerGoOn) {
    for (const auto& [start, cat] :
         {std::pair{kLast32BitSecond - 30, 1}, {kLast32BitSecond + 365 * kSecondsPerDay - 30, 3}}) {
        host.setTime(start);
        unlockCat(cat);  // Cat 2 stays locked, so the movie character offers doubled taps.
        startWithoutButterflies();
        player.tap("imgMovieChara31/button");
        player.confirm();
        player.watchVideo();
        player.wait(2.1s);
        player.confirm();
        EXPECT_EQ(tapPaw(2), 2) << start;

        host.skipTime(61s);  // Past the last second of the 32-bit clock, in the first round.
        EXPECT_EQ(tapPaw(2), 1) << start;
        player.wait(1s);
        EXPECT_FALSE(player.sees("imgTapBonusCountDown")) << start;
        player.waitUntil([&] { return player.sees(kBonusDialogName); }, 130s);
        player.dismissDialogs();

        EXPECT_TRUE(shopOffersVideo()) << start;
        player.watchVideo();
        player.dismissDialogs();
        EXPECT_FALSE(shopOffersVideo()) << start;
        host.skipTime(1h);
        data.setLastBonusTime();  // So that no bonus game comes up over the shop.
        EXPECT_TRUE(shopOffersVideo()) << start;
        player.dismissDialogs();

        player.relaunchAfter(4 * 24h);
        EXPECT_TRUE(player.sees("movieCharacter")) << start;
        EXPECT_TRUE(player.sees(fillFormat("hunger%d", cat))) << start;
        player.relaunchAfter(24h);
        EXPECT_TRUE(player.sees<LeavingHomeDialog>()) << start;
        EXPECT_TRUE(data.isLeavingHome(cat)) << start;
    }
}

}  // namespace
