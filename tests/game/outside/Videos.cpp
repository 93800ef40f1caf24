/*
 * Plays reward videos by calling the native callbacks by hand, in the order in which a video would
 * report: start, then finished or failed, then close. A video is the shop's unless the movie
 * character's offer was accepted first, and the two differ in when they pay: the shop's at its
 * finish, the character's at the close after a finish. From the start until the end the music and
 * the cats' voices are silent. The tests check points, saved flags and sounds for orderly ends as
 * well as for skipped, failed, repeated or lost callbacks.
 */
#include "Classes/Ext/NativeCallbacks.h"
#include "Classes/common/SoundKeys.h"
#include "Classes/common/Sounds.h"
#include "Classes/scenes/LoadingScene.h"
#include "tests/game/characters/CatTest.h"

using namespace engine;
using namespace common;

namespace {

class Videos : public CatTest {
protected:
    Videos() {
        java.videoReady = true;
        host.fixChance(49);  // The movie character comes whenever it may.
        unlockCatsOf(1);     // So it offers points.
    }

    // Marks the next video as the movie character's; without this step the callbacks are taken as
    // the shop's.
    void acceptOffer() {
        player.tap("imgMovieChara31/button");
        player.confirm();
    }
    int voicesStarted() const { return logged("sounds/voice/"); }
};

TEST_F(Videos, ShopVideoPaysAtItsEndAndKeepsARunningCoolDown) {
    startGame();
    const Time start = Common::getNowTime();
    Ext::movieStartPlaying();
    Ext::movieFinishedPlaying();
    // Paid already, although the close has not been reported yet.
    EXPECT_EQ(player.reads("imgPointBase/textPoint"), "10");
    EXPECT_TRUE(player.seesText("获得了金蝴蝶✕10！"));
    Ext::movieAdClose();
    EXPECT_TRUE(Sounds::isPlayBgm());

    // Ten minutes later a video still pays, but the time of the first one stays, so the cool-down
    // is not prolonged. After another 51 minutes, 61 in all, the hour is over and a new time is
    // saved.
    host.skipTime(10min);
    player.watchVideo();
    EXPECT_EQ(data.getPoint(), 20);
    EXPECT_EQ(data.getVideoAdFinishTime(kShopVideo), start);
    host.skipTime(51min);
    player.watchVideo();
    EXPECT_EQ(data.getVideoAdFinishTime(kShopVideo), Common::getNowTime());
}

TEST_F(Videos, MovieCharacterPaysOnCloseAndRestsAfterThreeViewsInARow) {
    // With this wall the room has a tune of its own, so the test sees that the right one comes
    // back, not just the main tune.
    data.setInteriorItemSettingNo(1, "wall", 12);
    // The count expected after each view: the third one in a row sets it back to 0.
    for (const int viewsInARow : {1, 2, 0}) {
        startGame();
        const int points = data.getPoint();
        const int tunes = heard("bgm_main_horror");
        acceptOffer();
        Ext::movieStartPlaying();
        Ext::movieFinishedPlaying();
        EXPECT_EQ(saved::kMovieCharacterViewFinishCount.get(), viewsInARow);
        EXPECT_EQ(data.getPoint(), points);
        EXPECT_FALSE(Sounds::isPlayBgm());

        // The close is reported twice on purpose: the second must neither pay another 10 points
        // nor start the tune again.
        Ext::movieAdClose();
        Ext::movieAdClose();
        EXPECT_EQ(data.getPoint(), points + 10);
        EXPECT_EQ(heard("bgm_main_horror"), tunes + 1);
    }
    startGame();
    // The fixed chance brings the character whenever it may come, so its absence means that it is
    // resting.
    EXPECT_FALSE(player.sees("movieCharacter"));
    // Still 0 after three views: the character's videos do not start the shop's cool-down.
    EXPECT_EQ(data.getVideoAdFinishTime(kShopVideo), 0);
}

TEST_F(Videos, SilencesEvenTheCatsAndHowEverItEndsTheMusicComesBackUnlessItIsOff) {
    const struct {
        const char* video;
        bool movieCharacter;
        void (*end)();
    } videos[] = {
        {"shop's", false, [] { Ext::movieFinishedPlaying(), Ext::movieAdClose(); }},
        {"skipped", true, Ext::movieAdClose},
        {"failed", true, Ext::movieFailedPlaying},
        {"watched", true, [] { Ext::movieFinishedPlaying(), Ext::movieAdClose(); }},
    };
    for (const auto& [video, movieCharacter, end] : videos) {
        startGame();
        if (movieCharacter) acceptOffer();
        // Without a sound device a voice ends with the frame, so this cat is in the middle of its miaow.
        const int voice = Sounds::playVoice("chara1_vo01");
        ASSERT_TRUE(Sounds::isPlaying(voice)) << video;

        Ext::movieStartPlaying();
        EXPECT_FALSE(Sounds::isPlaying(voice)) << video;
        EXPECT_FALSE(Sounds::isPlayBgm()) << video;
        // Counted after the start of the video, so the one tune expected below can only come from
        // its end.
        const int tunes = heard(sound::kMainTune);
        end();
        EXPECT_TRUE(Sounds::isPlayBgm()) << video;
        EXPECT_EQ(heard(sound::kMainTune), tunes + 1) << video;
    }

    data.setBgmEnable(false);
    startGame();
    const int tunes = heard(sound::kMainTune);
    // With music turned off, the end of a video must not start it.
    player.watchVideo();
    EXPECT_EQ(heard(sound::kMainTune), tunes);
}

TEST_F(Videos, NoCatIsHeardFromItsStartUntilItClosesOrFails) {
    for (const auto end : {Ext::movieAdClose, Ext::movieFailedPlaying}) {
        startGame();
        scene().butterflyLayer->setVisible(false);
        Ext::movieStartPlaying();
        // Counted once the video is running: thirty seconds of motions and a tap may not add a
        // single voice.
        const int voices = voicesStarted();
        // Behind the video the cats go on with their motions, and one that is tapped answers.
        player.wait(30s);
        player.waitUntil([&] { return subCat(1).motionKey() == motion::kNormal; });
        player.tap(subCat(1));
        EXPECT_EQ(subCat(1).motionKey(), motion::kOneTap);
        EXPECT_EQ(voicesStarted(), voices);

        end();
        // The cat has to be back in its normal motion first, so that the next tap gets a fresh
        // answer, now with its voice.
        player.waitUntil([&] { return subCat(1).motionKey() == motion::kNormal; });
        const int answers = heard("chara1_vo01");
        player.tap(subCat(1));
        EXPECT_EQ(heard("chara1_vo01"), answers + 1);
    }
}

TEST_F(Videos, SkippedOrFailedPaysNothing) {
    for (const bool fails : {false, true}) {
        startGame();
        acceptOffer();
        Ext::movieStartPlaying();
        if (fails) Ext::movieFailedPlaying();
        // Comes after a failure too, as a second report of the same end, and must not pay then
        // either.
        Ext::movieAdClose();
        // Leaves time for a late payment or dialog to show itself.
        player.wait(3s);
        EXPECT_EQ(data.getPoint(), 0);
        EXPECT_EQ(data.getCharacterMovieCount(31), 0);
        EXPECT_FALSE(player.sees<ModalLayer>());
    }
    EXPECT_FALSE(saved::kMovieCharacter.get());
}

TEST_F(Videos, OneCutOffBeforeItClosedDoesNotPayThroughTheNext) {
    startGame();
    acceptOffer();
    // Finished but never closed: the reward is still owed when the game is relaunched. The next
    // video is closed without a finish, so any points would come from the old one.
    Ext::movieFinishedPlaying();
    player.relaunch();

    acceptOffer();
    Ext::movieAdClose();
    EXPECT_EQ(data.getPoint(), 0);
    EXPECT_EQ(data.getCharacterMovieCount(31), 0);
}

TEST_F(Videos, ClosingWithoutAPlaySceneTouchesNoScene) {
    startGame();
    acceptOffer();
    Ext::movieStartPlaying();
    Ext::movieFinishedPlaying();
    Director::instance().replaceScene(LoadingScene::createScene(1, kFromMainScene));
    // Lets the new scene take over before the close is reported. The close then finds no play
    // scene, so it sets no motion flag and starts no music.
    host.stepFrames(1);
    Ext::movieAdClose();
    EXPECT_FALSE(saved::kMovieCharacterStatusMotion.get());
    EXPECT_FALSE(Sounds::isPlayBgm());
}

TEST_F(Videos, RewardDelegateHoldsTheSceneUntilTheVideoEnds) {
    startGame();
    Ads::RewardDelegate& delegate = *Common::getInstance();
    // Failing comes first and finishing second, so the 10 points at the end are the payment for
    // the finish alone.
    for (const auto end : {&Ads::RewardDelegate::failedPlaying, &Ads::RewardDelegate::finishedPlaying}) {
        bool ran = false;
        // A short timer of the scene serves as a probe: due after 0.1 seconds, it does not run in
        // a whole second of video, which shows that the scene is held.
        scene().runAfter(0.1f, [&] { ran = true; });
        delegate.startPlaying("app", "network");
        player.wait(1s);
        EXPECT_FALSE(ran);
        (delegate.*end)("app");
        player.wait(1s);
        EXPECT_TRUE(ran);
    }
    EXPECT_EQ(data.getPoint(), 10);
}

}  // namespace
