/*
 * Shows dialogs over the running play scene and checks what the player sees and hears, and what an
 * answer posts or saves. `show` puts a dialog on top, the player's taps answer it, and the
 * references from `countPosts` keep counting, so later expectations read the running totals.
 * Several tests depend on how dialogs stack, on the short time in which a new one ignores taps, or
 * on the tutorial step in the save.
 */
#include "Classes/common/SoundKeys.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/bonus/GoldButterflyDialog.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "engine/storage/PropertyList.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;

namespace {

using Dialogs = GameTest;

TEST_F(Dialogs, StackKeepsTouchesFromBelowAndResumesOnlyWhenTheLastCloses) {
    startGame();
    const int& pauses = countPosts(notice::kCharacterAnimePause);
    const int& resumes = countPosts(notice::kCharacterAnimeResume);
    show(GoldButterflyDialogCreator::createLayer(ButterflyKind::Gold, 10));
    EXPECT_TRUE(player.seesText("获得了金蝴蝶✕10！"));
    host.saveScreen("GoldButterflyDialog");
    // Taken before the second dialog opens, because that one has a button of the same name; the
    // reference keeps hold of the lower one.
    Node& lowerClose = player.find("btnClose");
    show(CommonDialogCreator::createLayer(message::kPicBookNew));
    // Each dialog posts a pause of its own, but the two are matched by a single resume, once the
    // stack is empty.
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(heard("se_zukan_dialog"), 1);

    player.drag({100, 200}, {500, 200});
    EXPECT_EQ(logged("onTouchMoved"), 0);
    // The upper dialog covers this button, so the player's tap is refused with an exception.
    EXPECT_THROW(player.tap(lowerClose), std::runtime_error);
    player.tap("btnClose");
    EXPECT_EQ(resumes, 0);
    player.tap(lowerClose);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(player.sees<ModalLayer>());
}

TEST_F(Dialogs, HangFromTheTopOfATallScreenWhileTheBackdropCoversItAll) {
    // Heights count from the bottom, so the distance from the top is the screen's height less that
    // of the middle. Each call starts the game anew, which lets the second one measure under the
    // changed frame size.
    const auto distanceFromTop = [&] {
        startGame();
        show(GoldButterflyDialogCreator::createLayer(ButterflyKind::Normal, 100));
        return Director::instance().winSize().height - player.middleOf(player.find("imgDialog")).y;
    };
    const float designed = distanceFromTop();
    host.setFrameSize(1080, 2340);
    EXPECT_NEAR(distanceFromTop(), designed, 0.01);
    // The two points lie near opposite corners of the tall screen.
    EXPECT_TRUE(player.find("layerGray").covers({5, 5}) && player.find("layerGray").covers({635, 1380}));
    EXPECT_TRUE(player.seesText("获得了蝴蝶✕100！"));
    host.saveScreen("GoldButterflyDialog-tall");
}

TEST_F(Dialogs, RewardNoticeHasTheTitleAndTheWingBeatsOfItsKind) {
    startGame();
    const struct {
        ButterflyKind kind;
        const char *title, *wings;
    } kinds[] = {{ButterflyKind::Gold, "tyoutyoget_text.png", "butterfly_rare_%d.png"},
                 {ButterflyKind::Normal, "tyoutyoget_text_00.png", "butterfly_%d.png"}};
    for (const auto& [kind, title, wings] : kinds) {
        show(GoldButterflyDialogCreator::createLayer(kind, 10));
        EXPECT_EQ(player.pictureOf("imgTitle"), title);
        // Once a frame has passed, a beat of 0.1 s is seen in its middle.
        player.wait(0.05s);
        std::vector<std::string> seen;
        for (int beat = 0; beat < 12; ++beat, player.wait(0.1s))
            seen.push_back(player.pictureOf("imgButterfly"));
        std::vector<std::string> beats;
        // One cycle of the wings is six beats, 1 1 2 3 3 2, and is written out twice to match the
        // twelve samples taken.
        for (const int pose : {1, 1, 2, 3, 3, 2, 1, 1, 2, 3, 3, 2}) beats.push_back(fillFormat(wings, pose));
        bool inStep = false;
        // Sampling may begin anywhere in the cycle, so the expected list is shifted by one beat
        // until it fits. A start on the second beat, for example, gives 1 2 3 3 2 1. Six tries are
        // enough, since the sixth shift brings back the first list.
        for (int start = 0; start < 6 && !inStep; ++start) {
            inStep = seen == beats;
            std::ranges::rotate(beats, beats.begin() + 1);
        }
        EXPECT_TRUE(inStep) << testing::PrintToString(seen);
        player.tap("btnClose");
    }
}

TEST_F(Dialogs, EveryMessageFitsItsBoxAndClosesWhenAScreenshotIsDone) {
    startGame();
    for (const auto& [key, entry] : readValueMap("infos/CommonDialog.plist")) {
        // Entries without a text have nothing to measure, and the movieCharacter ones are made by
        // a creator of their own.
        if (!entry.asMap().contains("text") || key.starts_with("movieCharacter")) continue;
        show(CommonDialogCreator::createLayer(key));
        const std::string text = entry.asMap().at("text").asString();
        const auto labels = player.all<Label>();
        const auto label = std::ranges::find(labels, text, &Label::text);
        // The search must succeed before the label is used, and it finds only a label that holds
        // the entire text.
        ASSERT_NE(label, labels.end()) << key;
        expectUnwrapped(**label);
        if (key == message::kScreenShotSave) {
            EXPECT_TRUE(player.seesText("可能会耗费些时间。"));
        }
        if (key == message::kScreenShotSave || key == message::kDownloadAsk)
            host.saveScreen("CommonDialog-" + key);
        // The notice alone has to close the box, whichever message it shows; no button is tapped.
        notifications::post(notice::kScreenShotImageFinish);
        EXPECT_FALSE(player.sees<CommonDialog>()) << key;
    }
}

TEST_F(Dialogs, EachAnswerSoundsAsItShould) {
    startGame();
    const std::pair<const char*, const char*> answers[] = {
        {"btnLeft", sound::kConfirm}, {"btnRight", sound::kConfirm}, {"btnClose", sound::kClose}};
    for (const auto& [button, expected] : answers) {
        show(CommonDialogCreator::createLayer(message::kDownloadAsk));
        // A new dialog ignores taps at first, so without this wait the answer could be lost.
        player.wait(0.3s);
        // The counts run on through the loop, so only the difference across the tap matters: 1 for
        // the expected sound and 0 for the other.
        const int confirming = heard(sound::kConfirm), closing = heard(sound::kClose);
        player.tap(button);
        EXPECT_FALSE(player.sees<CommonDialog>()) << button;
        EXPECT_EQ(heard(sound::kConfirm) - confirming, expected == sound::kConfirm) << button;
        EXPECT_EQ(heard(sound::kClose) - closing, expected == sound::kClose) << button;
    }
}

TEST_F(Dialogs, YesIsDeafForAMomentThenPostsItsNoticeAndStartsTheDoubling) {
    startGame();
    const int& confirmations = countPosts("message_confirmed");
    show(CommonDialogCreator::createLayer(message::kMovieInsentiveTapDouble));
    EXPECT_FALSE(player.sees("btnClose"));
    // This poke comes right after the dialog opens and must do nothing. If it counted, the box
    // would be gone before the confirmation below.
    player.poke("btnCenter");
    EXPECT_TRUE(player.sees<CommonDialog>());

    player.confirm();
    EXPECT_EQ(confirmations, 1);
    // The save holds the time at which the doubling ends, 60 past the present, and not a remaining
    // duration.
    EXPECT_EQ(saved::kMovieInsentiveTapDouble.get(), Common::getNowTime() + 60);
    EXPECT_EQ(heard("se_dialog"), 0);
}

TEST_F(Dialogs, MovieCharacterOffersTapsWhileACatIsLockedAndStartsAVideoOnlyIfThereIsOne) {
    // Of the cats 11 to 20, only 20 stays locked. That is enough for the offer to be taps, type 2;
    // once it is unlocked below, the offer turns to points, type 1.
    for (int id = 11; id < 20; ++id) unlockCat(id);
    startGame(2);
    const auto offer = [&] {
        return show(CommonDialogCreator::createMovieCharacter(Common::getCharaInfo(32))).key();
    };
    EXPECT_EQ(offer(), "movieCharacterTap");
    EXPECT_EQ(saved::kMovieCharacterInsentiveType.get(), 2);
    EXPECT_TRUE(player.seesText(nameOfCat(32)));
    player.confirm();
    // Without a video to show, confirming must not leave the save waiting for a reward.
    EXPECT_FALSE(saved::kMovieCharacter.get());

    unlockCat(20);
    java.videoReady = true;
    EXPECT_EQ(offer(), "movieCharacterPoint");
    EXPECT_EQ(saved::kMovieCharacterInsentiveType.get(), 1);
    player.confirm();
    EXPECT_TRUE(saved::kMovieCharacter.get());
    EXPECT_EQ(java.callsOf("adfurikunShowVideo").size(), 1u);
}

TEST_F(Dialogs, TutorialTextCanOnlyBeConfirmedAndTheBookNoticeAdvancesByClosing) {
    startGame();
    const int& advances = pretendTutorialAt(tutorial::kMeetGoldButterfly);
    show(CommonDialogCreator::createTutorialLayer("喵"));
    EXPECT_FALSE(player.sees("btnClose"));
    EXPECT_THAT(player.picturesOn(player.find("imgFrame")), testing::Contains("butterfly_rare_1.png"));
    player.confirm();
    EXPECT_EQ(advances, 1);

    for (const int step : {tutorial::kFillGauge, tutorial::kCloseBookNotice}) {
        data.setTutorialNo(step);
        show(CommonDialogCreator::createLayer(message::kPicBookNew));
        player.look();
        player.tap("btnClose");
    }
    // Confirming the text gave one advance. Closing the notice twice adds just one more, so a
    // close counts at only one of the two steps.
    EXPECT_EQ(advances, 2);
}

}  // namespace
