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

using namespace engine;
using namespace common;
using testing::ElementsAre;

namespace {

class Sharing : public GameTest {
protected:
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
    Director::instance().pause();
    player.press(player.middleOf(player.find("btnShare")));
    EXPECT_FALSE(player.sees("btnMenu") || player.sees("imgZoomButtonBg") || player.sees<MainCharaButton>());
    EXPECT_FALSE(player.sees("btnClose"));
    const Image bare = host.screen();
    host.stepFrames(2);

    const Image picture = Image::load(Common::screenShotPath());
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 870);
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
    EXPECT_EQ(preview.contentSize().height, 1468);
    EXPECT_NEAR(preview.contentSize().width * preview.scaleX(), 0.48 * 640, 0.01);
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
    EXPECT_THAT(java.callsOf("showShareDialog"),
                ElementsAre(ElementsAre(text, "twitter.android"), ElementsAre(text, "screenshot"),
                            ElementsAre(text, "screenshot")));

    java.missingMethods = {"showShareDialog"};
    player.tap("btnLine");
    EXPECT_FALSE(player.sees<CommonDialog>());
    EXPECT_TRUE(player.sees<ShareDialog>());
}

TEST_F(Sharing, FailureAtAnyStepClosesTheDialogsAndBringsTheControlsBack) {
    startGame();
    const std::string path = Common::screenShotPath();
    const auto blockFile = [&] {
        std::filesystem::remove(path);
        std::filesystem::create_directories(path + "/in-the-way");
    };
    const auto expectRecovery = [&](const char* step) {
        SCOPED_TRACE(step);
        const int& resumes = countPosts(notice::kCharacterAnimeResume);
        const int before = resumes;
        player.wait(0.1s);
        EXPECT_FALSE(player.sees<ModalLayer>());
        EXPECT_TRUE(seesAllControls());
        EXPECT_EQ(resumes, before + 1);
        std::filesystem::remove_all(path);
        errors.clear();
    };

    blockFile();
    player.tap("btnShare");
    expectRecovery("the capture cannot be written");

    player.tap("btnShare");
    files::write(path, "no picture");
    textures::forget(path);  // as a purge before the crop would, so that the file must be read
    expectRecovery("the capture cannot be read");

    scene().observe(notice::kScreenShotFinish, [&](Ref*) {
        textures::get(path)->load();
        blockFile();
    });
    player.tap("btnShare");
    expectRecovery("the cropped picture cannot be written");
}

TEST_F(Sharing, AnotherDialogOrANewSceneDuringTheCaptureLeavesNothingStuck) {
    startGame();
    player.tap("btnShare");
    show(GoldButterflyDialogCreator::createLayer(ButterflyKind::Gold, 10));
    player.wait(0.1s);
    player.tap("btnClose");
    EXPECT_TRUE(player.sees("imgCapture"));
    player.tap("btnClose");
    EXPECT_FALSE(player.sees<ModalLayer>());

    player.tap("btnShare");
    player.goAwayFor(20min);
    player.wait(0.1s);
    EXPECT_FALSE(player.sees<ModalLayer>());
    EXPECT_TRUE(seesAllControls());
}

TEST_F(Sharing, PlainCaptureGoesUncroppedToTheSavedTarget) {
    startGame();
    saved::kScreenshotPlatform.set(2);
    Common::saveScreenShot(0);
    host.stepFrames(2);
    EXPECT_THAT(java.callsOf("showShareDialog"), ElementsAre(ElementsAre(testing::_, "line.android")));
    EXPECT_EQ(Image::load(Common::screenShotPath()).height, 1136);
}

}  // namespace
