/*
 * Plays music, effects and voices through the sound service and checks what sounds, what the save
 * remembers and which file a key leads to. A play call returns an id that later calls ask about,
 * and 0 when the switch for that kind is off. Tests change the saved settings through the shared
 * fixture before they play.
 */
#include "Classes/common/Sounds.h"

#include "engine/audio/Audio.h"
#include "tests/game/common/ServiceTest.h"

using namespace engine;
using namespace common;

namespace {

class SoundPlayer : public ServiceTest {
protected:
    static int tune() { return Common::getInstance()->bgmAudioId; }

    static constexpr char kBell[] = "se_horror_denwa_bell";
};

TEST_F(SoundPlayer, MusicRestartsOnlyWhenTheTuneChangesOrHasStopped) {
    // The saved path already equals the one asked for, yet the music must start: comparing paths
    // alone would leave the game silent.
    data.setPlayingBgmPath("sounds/bgm/bgm_main.mp3");  // left by the last launch
    Sounds::playBgm("bgm_main", true);
    const int first = tune();
    Sounds::playBgm("bgm_main", true);
    EXPECT_TRUE(Sounds::isPlaying(first));
    EXPECT_EQ(tune(), first);

    // The old tune is paused here, so it must end up stopped and not merely stay paused under the
    // new one.
    Sounds::pauseBgm();
    Sounds::playBgm("bgm_main_horror", true);
    EXPECT_EQ(audio::state(first), audio::State::Stopped);
    EXPECT_TRUE(Sounds::isPlayBgm());
    EXPECT_EQ(data.getPlayingBgmPath(), "sounds/bgm/bgm_main_horror.mp3");

    Sounds::stopBgm();
    EXPECT_FALSE(Sounds::isPlayBgm());
    EXPECT_EQ(data.getPlayingBgmPath(), "stop");
}

TEST_F(SoundPlayer, EachSwitchSilencesItsOwnKind) {
    data.setBgmEnable(false);
    Sounds::playBgm("bgm_main", true);
    EXPECT_FALSE(Sounds::isPlayBgm());
    // The key is remembered even though nothing sounds.
    EXPECT_EQ(data.getLastPlayBgmKey(), "bgm_main");
    EXPECT_TRUE(Sounds::isPlaying(Sounds::playSE("se_button01")));

    data.setSeEnable(false);
    EXPECT_EQ(Sounds::playSE("se_button01"), 0);
    EXPECT_TRUE(Sounds::isPlaying(Sounds::playVoice("chara1_vo01")));

    data.setVoiceEnable(false);
    EXPECT_EQ(Sounds::playVoice("chara1_vo01"), 0);
}

TEST_F(SoundPlayer, StoppingByKeyTakesTheOldestThatStillSounds) {
    const int first = Sounds::playSE(kBell, true);
    const int second = Sounds::playSE(kBell, true);
    const int third = Sounds::playSE(kBell, true);
    // All three loops share one key, so each call must pass over those already stopped: the first
    // call ends `first`, the next ends `second`.
    Sounds::stopSe(kBell);
    EXPECT_FALSE(Sounds::isPlaying(first));
    EXPECT_TRUE(Sounds::isPlaying(second));
    Sounds::stopSe(kBell);
    EXPECT_FALSE(Sounds::isPlaying(second)) << "the telephone would ring for ever";
    Sounds::stopAllSe();
    EXPECT_FALSE(Sounds::isPlaying(third));
}

TEST_F(SoundPlayer, AnnouncesTheEndOfAnEffect) {
    int ended = 0;
    notifications::addObserver(this, notice::kSeAudioFinish, [&](Ref*) { ++ended; });
    Sounds::playSE("se_button01");
    host.stepFrames(1);
    // The observer holds a reference to the local `ended`, so it has to go before the test
    // returns.
    notifications::removeObservers(this);
    EXPECT_EQ(ended, 1);
}

TEST_F(SoundPlayer, LooksAmongInstalledThenDownloadedThenListedFiles) {
    // One name exists both installed and downloaded, and the installed file wins; the other exists
    // only as a download.
    download("se_dialog.mp3");
    download("purr.mp3");
    EXPECT_EQ(Sounds::getSePath("se_dialog"), "sounds/se/se_dialog.mp3");
    EXPECT_EQ(Sounds::getVoicePath("purr"), files::writablePath() + "purr.mp3");
    EXPECT_FALSE(Sounds::isPlaying(Sounds::playVoice("unknown")));

    // This comes last because it takes away the content that the lookups above rely on.
    onlyTable("infos/Sounds.plist", {{"bgm", ValueMap{{"lullaby", "elsewhere.mp3"}}}});
    EXPECT_EQ(Sounds::getBgmPath("lullaby"), "elsewhere.mp3");
    EXPECT_EQ(Sounds::getBgmPath("unknown"), "");
}

}  // namespace
