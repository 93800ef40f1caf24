/*
 * Plays sounds through the engine's audio and checks their states, ids, callbacks and errors, with
 * SDL_mixer asked directly where the engine's own answers are not enough. The sounds are MP3 tones
 * encoded on the spot, so their length and loudness are known. A test first opens audio with a
 * driver name, either SDL's dummy or one that does not exist, and the fixture closes it at the
 * end. For the gapless loop, an Ear listens to the final mix on the mixer's thread while the test
 * waits on its own.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>
#include <lame/lame.h>

#include <atomic>
#include <cmath>
#include <numbers>

#include "engine/storage/Files.h"
#include "tests/engine/Sandbox.h"

using namespace engine;
using namespace testing;
using audio::State;

namespace {

constexpr int kRate = 44100;

/// A steady tone of whole periods, as an MP3 whose first frame tells decoders the exact length.
std::string tone(double seconds) {
    std::vector<short> samples(static_cast<std::size_t>(seconds * kRate));
    // One period is 105 samples, 420 Hz at this rate. Both lengths in use hold whole periods, 21
    // in 0.05 s and 1,470 in 3.5 s, so the wave itself has no jump where a loop starts over.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 12000 * std::sin(2 * std::numbers::pi * i / 105);
    lame_t lame = lame_init();
    lame_set_num_channels(lame, 1);
    lame_set_brate(lame, 320);
    lame_init_params(lame);
    std::vector<unsigned char> mp3(samples.size() * 2 + 16384);
    int size = lame_encode_buffer(lame, samples.data(), nullptr, samples.size(), mp3.data(), mp3.size());
    size += lame_encode_flush(lame, mp3.data() + size, mp3.size() - size);
    // Written over the first frame, which lame keeps free for it. It has to follow the flush, when
    // the length is final, and come before the close.
    lame_get_lametag_frame(lame, mp3.data(), mp3.size());
    lame_close(lame);
    return {mp3.begin(), mp3.begin() + size};
}

/// Listens to what goes to the speaker, from the first sound on.
struct Ear {
    // Atomic, since the mixer's thread writes them while the test reads; `silence` is touched by
    // `hear` alone.
    std::atomic<int> frames = 0;
    std::atomic<int> longestSilence = 0;
    int silence = 0;

    // The mixer keeps this pointer, so an Ear must stay where it is until its destructor takes the
    // callback away.
    Ear() { Mix_SetPostMix(hear, this); }
    ~Ear() { Mix_SetPostMix(nullptr, nullptr); }

    static void hear(void* self, Uint8* bytes, int length) {
        Ear& ear = *static_cast<Ear*>(self);
        const auto* samples = reinterpret_cast<const Sint16*>(bytes);
        // Two bytes to a sample and two samples to a frame: the step of 2 reads the left channel
        // alone, and 4,096 bytes count as 1,024 frames.
        for (int i = 0; i < length / 2; i += 2) {
            // A tone with a peak of 12,000 falls below 1,000 for about three samples at each zero
            // crossing, so even an unbroken tone has short silences.
            const bool quiet = std::abs(samples[i]) < 1000;
            if (quiet && ear.frames == 0) continue;
            ++ear.frames;
            ear.silence = quiet ? ear.silence + 1 : 0;
            if (ear.silence > ear.longestSilence) ear.longestSilence = ear.silence;
        }
    }
};

}  // namespace

class Audio : public Sandbox {
protected:
    Audio() { putAsset("blip.mp3", tone(0.05)); }
    ~Audio() override { audio::close(); }

    static bool openWith(const char* driver) {
        // Set before opening, because SDL reads the variable when it starts its audio.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return audio::open();
    }
};

TEST_F(Audio, OnlySoundsThatReachTheirEndReportIt) {
    ASSERT_TRUE(openWith("dummy"));
    std::vector<int> finished;
    const auto play = [&](bool loop) {
        const int id = audio::play("blip.mp3", loop);
        audio::setFinishCallback(id, [&finished, id] { finished.push_back(id); });
        return id;
    };
    // Stopped before the others start, which frees its channel for the looping sound; the last
    // check depends on that.
    const int stopped = play(false);
    audio::stop(stopped);
    const int looping = play(true);
    const int paused = play(true);
    audio::pause(paused);
    const int once = play(false);
    runUntil([&] { return !finished.empty(); });

    EXPECT_THAT(finished, ElementsAre(once));
    EXPECT_EQ(audio::state(once), State::Stopped);
    EXPECT_EQ(audio::state(paused), State::Paused);
    audio::stop(stopped);  // its channel now belongs to the looping sound
    EXPECT_EQ(audio::state(looping), State::Playing);
}

TEST_F(Audio, NeverRunsOutOfChannelsOrReusesAnId) {
    ASSERT_TRUE(openWith("dummy"));
    const int first = audio::play("blip.mp3");
    audio::stop(first);
    EXPECT_GE(first, 1);
    // The ids go on from the stopped sound's, so its own is not given out again. The sounds loop,
    // so none ends before the count below.
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(audio::play("blip.mp3", true), first + i);
    EXPECT_EQ(Mix_Playing(-1), 100);
}

TEST_F(Audio, ALongTuneIsStreamedAndLoopsWithoutAGap) {
    constexpr double kSeconds = 3.5;
    putAsset("tune.mp3", tone(kSeconds));
    ASSERT_TRUE(openWith("dummy"));
    const int tune = audio::play("tune.mp3", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    // Held meanwhile, so that the jump itself is not heard, however late this thread gets to it.
    audio::pause(tune);
    // Resuming 0.2 s before the end and listening for more than half a second takes the Ear across
    // the seam. The limit of 40 frames is about 0.9 ms.
    Mix_SetMusicPosition(kSeconds - 0.2);
    const Ear ear;
    audio::resume(tune);
    runUntil([&] { return ear.frames > kRate / 2; });
    EXPECT_LT(ear.longestSilence, 40);

    // The mixer has one music stream, so a second tune that starts and stops must not cost the
    // paused one its place.
    audio::pause(tune);
    const int second = audio::play("tune.mp3", true);
    audio::stop(second);
    audio::resume(tune);
    EXPECT_EQ(audio::state(tune), State::Playing) << "a second tune took the first one's place";
}

TEST_F(Audio, MissingFilesAndBrokenDownloadsAreLoggedAndAnEmptyNameIsNot) {
    ASSERT_TRUE(openWith("dummy"));
    const std::string download = files::writablePath() + "broken.mp3";
    files::write(download, "not a sound");
    for (const std::string& name : {std::string(), std::string("gone.mp3"), download})
        EXPECT_EQ(audio::play(name), audio::kNoSound);
    audio::preload(download);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("gone.mp3"), HasSubstr(download), HasSubstr(download)));
}

TEST_F(Audio, ABrokenInstalledSoundIsADataError) {
    ASSERT_TRUE(openWith("dummy"));
    // The same bytes that are merely logged as a download throw when they are an installed asset.
    putAsset("broken.mp3", "not a sound");
    putAsset("broken-tune.mp3", std::string(200'000, 'x'));  // long enough to be streamed
    for (const char* name : {"broken.mp3", "broken-tune.mp3"})
        EXPECT_THAT([&] { audio::play(name); }, ThrowsDataError(name));
    EXPECT_THAT([] { audio::preload("broken.mp3"); }, ThrowsDataError("broken.mp3"));
}

TEST_F(Audio, WithoutADeviceSoundsStillRunTheirCourse) {
    ASSERT_FALSE(openWith("no-such-driver"));
    audio::preload("blip.mp3");
    const int looping = audio::play("blip.mp3", true);
    bool finished = false;
    audio::setFinishCallback(audio::play("blip.mp3"), [&] { finished = true; });
    // The looping blip has the same length as this one, so by now it has outlasted a full round
    // and must still be playing.
    runUntil([&] { return finished; });
    EXPECT_EQ(audio::state(looping), State::Playing);
}
