/*
 * Taps through the settings dialog as a player would and checks what is then heard and shown.
 * Sounds are counted by name, the off marks on the two sound buttons are looked up by path, and a
 * relaunch shows what was kept.
 */
#include "Classes/common/Settings.h"
#include "Classes/common/Sounds.h"
#include "Classes/dialogs/general/SettingDialog.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;
using testing::ElementsAre;

namespace {

using Settings = GameTest;

TEST_F(Settings, MusicStopsAtOnceStaysOffAndComesBackWithTheStagesTune) {
    startGame();
    show(SettingDialogCreator::createLayer());
    ASSERT_TRUE(Sounds::isPlayBgm());
    player.tap("btnBgm");
    EXPECT_FALSE(Sounds::isPlayBgm());

    player.relaunch();
    show(SettingDialogCreator::createLayer());
    EXPECT_FALSE(Sounds::isPlayBgm());
    EXPECT_TRUE(player.sees("btnBgm/imgOff"));
    EXPECT_FALSE(player.sees("btnSe/imgOff"));
    host.saveScreen("SettingDialog");
    player.tap("btnBgm");
    // The first play came with the start of the game and the second with this tap; the relaunch
    // with music off added none.
    EXPECT_EQ(heard("bgm_main"), 2);
    EXPECT_FALSE(player.sees("btnBgm/imgOff"));

    data.setInteriorItemSettingNo(1, "wall", 12);
    // Two taps switch the music off and on again, so the tune is chosen anew from the wall just
    // set.
    player.tap("btnBgm", 2);
    EXPECT_EQ(heard("bgm_main_horror"), 1);
}

TEST_F(Settings, SoundEffectsGoOffSilentlyAndComeOnWithAClick) {
    startGame();
    show(SettingDialogCreator::createLayer());
    player.tap("btnSe");
    player.tap("btnBgm");
    EXPECT_TRUE(player.sees("btnSe/imgOff"));
    EXPECT_EQ(heard("se_button01"), 0);

    player.tap("btnSe");
    EXPECT_FALSE(player.sees("btnSe/imgOff"));
    // The one click belongs to the tap that turned effects back on.
    EXPECT_EQ(heard("se_button01"), 1);
}

TEST_F(Settings, StayOpenBehindTheStoreAndCloseTheCreditsFirst) {
    startGame();
    show(SettingDialogCreator::createLayer());
    player.tap("btnReview");
    EXPECT_THAT(java.calls.back().arguments, ElementsAre(settings::kStoreUrl));

    player.tap("btnCredit");
    EXPECT_TRUE(player.sees("imgCredit") && !player.sees("btnBgm"));
    EXPECT_EQ(player.reads("textTitle"), "制作名单");
    host.saveScreen("SettingDialog-credits");
    player.tap("btnClose");
    EXPECT_TRUE(player.sees("btnBgm") && !player.sees("imgCredit"));
    EXPECT_EQ(player.reads("textTitle"), "设置");
    player.tap("btnClose");
    EXPECT_FALSE(player.sees<SettingDialog>());
    // One for closing the credits and one for closing the dialog.
    EXPECT_EQ(heard("se_button02"), 2);
}

}  // namespace
