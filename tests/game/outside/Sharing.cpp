/*
 * Takes screenshots in a running game and follows them from the tap on btnShare, through the
 * picture at Common::screenShotPath(), to the preview and the Java call showShareDialog. The tests
 * judge a capture by loading that file and by what the player sees. A capture needs some frames to
 * finish, hence the steps or waits between a tap and its checks. Several tests disturb it with a
 * full disk, another dialog, a new scene or a killed game, then look for hidden controls, open
 * layers or temporary files left behind.
 */
#include <filesystem>

#include "Classes/Ext/NativeCallbacks.h"
#include "Classes/characters/MainCharaButton.h"
#include "Classes/characters/ZoomDialog.h"
#include "Classes/common/Settings.h"
#include "Classes/dialogs/bonus/GoldButterflyDialog.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/general/ShareDialog.h"
#include "engine/storage/Files.h"
#include "tests/game/GameTest.h"
#include "tests/support/SmallDisk.h"

using namespace engine;
using namespace common;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Sharing : public GameTest {
protected:
    // The preview comes up some frames after the tap, so this waits up to a second for it.
    void openPreview() {
        player.tap("btnShare");
        player.waitUntil([&] { return player.sees("imgCapture"); }, 1s);
    }
    bool seesAllControls() const {
        return player.sees("btnMenu") && player.sees("imgZoomButtonBg") && player.sees<MainCharaButton>();
    }
};

TEST_F(Sharing, PictureIsTheTopOfTheScreenWithoutItsControls) {
    for (int id = 1; id <= 4; ++id) unlockCat(id);
    startGame();
    player.wait(1s);
    // The pixel comparison below needs the same scene in both pictures, so the director is paused
    // before the press.
    Director::instance().pause();
    player.press(player.middleOf(player.find("btnShare")));
    EXPECT_FALSE(player.sees("btnMenu") || player.sees("imgZoomButtonBg") || player.sees<MainCharaButton>());
    EXPECT_FALSE(player.sees("btnClose"));
    // Taken between the press and the next frames, while the controls are hidden and the preview
    // is not yet up.
    const Image bare = host.screen();
    host.stepFrames(2);

    const Image picture = Image::load(Common::screenShotPath());
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 870);
    // The offset of 640 pixels is one row: the picture begins at the second row of the screen and
    // goes on for 870 rows.
    EXPECT_TRUE(std::equal(picture.pixels.begin(), picture.pixels.end(), bare.pixels.begin() + 640));
    EXPECT_TRUE(seesAllControls());
    EXPECT_FALSE(player.sees<CommonDialog>());
    host.saveScreen("ShareDialog");
    player.tap("btnClose");
    EXPECT_FALSE(player.sees<ModalLayer>());
}

TEST_F(Sharing, EachCaptureIsShownAfreshAndAsLargeOnAnyScreen) {
    host.setFrameSize(1080, 1920);
    unlockCat(1);
    startGame();
    openPreview();
    const auto& preview = player.find<Sprite>("imgCapture");
    // The capture has the resolution of the frame: 870 * 1080 / 640 = 1468.125, so 1468 rows. The
    // preview's scale evens that out, and its width stays at 0.48 * 640 = 307.2 on any screen.
    EXPECT_EQ(preview.contentSize().height, 1468);
    EXPECT_NEAR(preview.contentSize().width * preview.scaleX(), 0.48 * 640, 0.01);
    // Holding a reference keeps the first texture alive, so a new one cannot turn up at the same
    // address and pass for it.
    const RefPtr<Texture> first = preview.frame().texture;
    player.tap("btnClose");

    show(ZoomDialogCreator::createLayer(1));
    openPreview();
    EXPECT_NE(player.find<Sprite>("imgCapture").frame().texture, first);
    host.saveScreen("ShareDialog-closeUp");
}

TEST_F(Sharing, NoticeStaysUntilTheShareSheetReportsOrCannotOpen) {
    startGame();
    openPreview();
    for (const char* button : {"btnTwitter", "btnLine", "btnFacebook"}) {
        player.tap(button);
        player.wait(1s);
        EXPECT_TRUE(player.sees<CommonDialog>());
        Ext::postShareNotification();
    }
    const std::string text =
        "#不用联网，看看我家的喵吧。\n游戏详情请看这边⇒" + std::string(settings::kShareUrl) + "\n#Mossbell";
    // Only Twitter is passed on as a target of its own; the LINE and Facebook buttons both hand
    // over "screenshot".
    EXPECT_THAT(java.callsOf("showShareDialog"),
                ElementsAre(ElementsAre(text, "twitter.android"), ElementsAre(text, "screenshot"),
                            ElementsAre(text, "screenshot")));

    // Without the Java method no sheet opens and no report will come, so the notice has to go at
    // once while the preview stays for another try.
    java.missingMethods = {"showShareDialog"};
    player.tap("btnLine");
    EXPECT_FALSE(player.sees<CommonDialog>());
    EXPECT_TRUE(player.sees<ShareDialog>());
}

TEST_F(Sharing, TheEndOfASheetNamesThePlatformThatTheJavaSideSaved) {
    startGame();
    // Gives the log line that follows the callback's own, which holds the platform's name, or an
    // empty string if the callback logged nothing after it.
    const auto named = [&] {
        logLines.clear();
        Ext::postShareNotification();
        const auto callback = std::ranges::find(logLines, "Common::shareCompleteCallback");
        return callback < logLines.end() - 1 ? *(callback + 1) : "";
    };
    EXPECT_EQ(named(), "Twitter") << "with none saved";
    // A saved 0 differs from nothing saved: it gives Facebook, whereas the unsaved setting gives
    // Twitter.
    for (const auto& [platform, name] :
         {std::pair{1, "LINE"}, {2, "Twitter"}, {3, "Facebook"}, {0, "Facebook"}}) {
        saved::kSharePlatform.set(platform);
        EXPECT_EQ(named(), name) << platform;
    }
}

TEST_F(Sharing, FullDiskIsToldSharesNothingAndLeavesNothingStuckUntilThereIsRoom) {
    // The game is shut down before the small disk takes the place of its writable directory, and
    // booted again on top of it. The disk is filled only once the game is running, so the capture
    // is the write that fails.
    host.quit();
    support::SmallDisk disk(host.writableDir(), 4 << 20);
    host.boot();
    startGame();
    disk.fill();
    player.tap("btnShare");
    player.wait(0.5s);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("screenshot.png: cannot be written: No space left")));
    ASSERT_TRUE(player.sees<CommonDialog>());
    EXPECT_EQ(player.find<CommonDialog>().key(), message::kScreenShotSaveFailed);
    EXPECT_FALSE(player.sees<ShareDialog>());
    EXPECT_TRUE(seesAllControls());
    host.saveScreen("CommonDialog-screenShotSaveFailed");
    // A reference to a running count: it has to be taken before the tap whose posts it should
    // include.
    const int& resumes = countPosts(notice::kCharacterAnimeResume);
    player.tap("btnCenter");
    EXPECT_FALSE(player.sees<ModalLayer>());
    EXPECT_EQ(resumes, 1);  // the cats move again
    EXPECT_THAT(java.callsOf("showShareDialog"), IsEmpty());
    for (const auto& file : std::filesystem::directory_iterator(host.writableDir()))
        EXPECT_NE(file.path().extension(), ".tmp");

    disk.makeRoom();
    openPreview();
    player.tap("btnLine");
    EXPECT_EQ(java.callsOf("showShareDialog").size(), 1);
    EXPECT_EQ(Image::load(Common::screenShotPath()).height, 870);
}

TEST_F(Sharing, AnotherDialogOrANewSceneDuringTheCaptureLeavesNothingStuck) {
    startGame();
    player.tap("btnShare");
    // Put up before the capture has finished, so two dialogs are open in the end. The first
    // btnClose closes this one and the second the preview.
    show(GoldButterflyDialogCreator::createLayer(ButterflyKind::Gold, 10));
    player.wait(0.1s);
    player.tap("btnClose");
    EXPECT_TRUE(player.sees("imgCapture"));
    player.tap("btnClose");
    EXPECT_FALSE(player.sees<ModalLayer>());

    player.tap("btnShare");
    // Being away this long in the middle of a capture brings a new scene, on which neither a
    // preview nor hidden controls may remain.
    player.goAwayFor(20min);
    player.wait(0.1s);
    EXPECT_FALSE(player.sees<ModalLayer>());
    EXPECT_TRUE(seesAllControls());
}

TEST_F(Sharing, PlainCaptureGoesUncroppedToTheSavedTarget) {
    startGame();
    saved::kScreenshotPlatform.set(2);
    // Called directly, without the share dialog: the target comes from the saved setting, here 2
    // for "line.android", and the file keeps all 1136 rows.
    Common::saveScreenShot(0);
    host.stepFrames(3);
    EXPECT_THAT(java.callsOf("showShareDialog"), ElementsAre(ElementsAre(testing::_, "line.android")));
    EXPECT_EQ(Image::load(Common::screenShotPath()).height, 1136);
}

TEST_F(Sharing, ACropOfTheFileAloneKeepsItsTopBelowTheFirstRow) {
    startGame();
    Image whole{640, 1136, Pixels(640 * 1136)};
    // Gives neighbouring rows different colours, so that a crop shifted by one row is noticed. The
    // unsigned product wraps, and the shift by 8 leaves the top byte to 0xff.
    for (int y = 0; y < whole.height; ++y)
        std::fill_n(whole.pixels.begin() + y * whole.width, whole.width, 0xff000000 | (y * 2654435761u >> 8));
    ASSERT_TRUE(whole.savePng(Common::screenShotPath()));
    const int& finished = countPosts(notice::kScreenShotTrimmingFinish);
    Common::screenShotTrimming();
    host.stepFrames(3);
    EXPECT_EQ(finished, 1);
    const Image crop = Image::load(Common::screenShotPath());
    ASSERT_EQ(crop.width, 640);
    ASSERT_EQ(crop.height, 870);
    // Row 0 is dropped and rows 1 to 870 are kept, the same cut as in a capture from the button.
    EXPECT_TRUE(std::equal(crop.pixels.begin(), crop.pixels.end(), whole.pixels.begin() + whole.width));
}

TEST_F(Sharing, APictureHalfWrittenWhenTheGameWasKilledIsGoneAtTheNextLaunch) {
    startGame();
    openPreview();
    player.tap("btnClose");
    const std::string finished = files::read(Common::screenShotPath());
    const std::string half = files::temporaryOf(Common::screenShotPath());
    // Stands for a write that was cut off: half of the bytes under the temporary name, beside the
    // finished picture, which the launch must leave as it is.
    ASSERT_TRUE(files::write(half, finished.substr(0, finished.size() / 2)));

    player.relaunch();
    EXPECT_FALSE(files::exists(half));
    EXPECT_EQ(files::read(Common::screenShotPath()), finished);
}

}  // namespace
