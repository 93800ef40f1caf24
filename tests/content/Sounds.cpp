/*
 * Decodes the sound files through SDL_mixer into plain float samples and judges them by their
 * peaks, their uniqueness and the way a tune's end meets its start. The fixture opens a mono float
 * device before each test, and decode depends on that format when it reads a chunk's bytes as
 * floats.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <span>

#include "Classes/common/FillFormat.h"
#include "tests/content/Baked.h"

using namespace engine;
using namespace testing;
using common::fillFormat;

namespace content {
namespace {

constexpr int kRate = 44100;

class Sounds : public Baked {
protected:
    Sounds() {
        // The dummy driver lets the tests run without sound hardware, and it has to be chosen
        // before the device is opened.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // With no format changes allowed, chunks are converted to exactly this rate, to floats and
        // to one channel.
        Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 1, 1024, nullptr, 0);
    }
    ~Sounds() override { Mix_CloseAudio(); }

    /// As the game's mixer decodes it.
    static std::vector<float> decode(const std::string& file) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
            Mix_LoadWAV(files::resolve(file).c_str()), Mix_FreeChunk);
        if (!chunk) throw std::runtime_error("cannot decode " + file);
        const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
        // The length is in bytes: 176400 of them are 44100 samples, one second. The samples are
        // copied out before the chunk is freed.
        return {samples, samples + chunk->alen / sizeof(float)};
    }
};

// Without samples the peak is 0, which fails the lower bounds below.
float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST_F(Sounds, EveryEffectAndVoiceIsItsOwnAndNeitherFaintNorClipped) {
    std::vector<std::string> keys{"voice/chara7_onara"};
    for (const char* effect :
         {"bad", "butterfly", "button01", "button02", "button03", "dialog", "esa", "good", "heartgage",
          "horror_carwoman", "horror_denwa_bell", "horror_denwa_voice", "nekotap", "nikukyutap", "start",
          "tirasi", "zukan_dialog", "zukan_kousin"}) {
        keys.push_back(fillFormat("se/se_%s", effect));
    }
    for (int n = 1; n <= 6; ++n) keys.push_back(fillFormat("se/se_horror_houti%d", n));
    for (int id = 1; id <= 32; ++id) {
        for (int call = 1; call <= 3; ++call) keys.push_back(fillFormat("voice/chara%d_vo%02d", id, call));
    }
    std::set<std::vector<float>> heard;
    for (const std::string& key : keys) {
        const auto samples = decode("sounds/" + key + ".mp3");
        EXPECT_THAT(peakOf(samples), AllOf(Gt(0.1), Lt(0.7))) << key;
        // The whole sample sequence is the set's key, so two files that decode to the same sound
        // are caught even if their bytes differ.
        EXPECT_TRUE(heard.insert(samples).second) << key;
    }
    // The slot machine pads the first cat's id.
    EXPECT_TRUE(decode("sounds/voice/chara01_vo01.mp3") == decode("sounds/voice/chara1_vo01.mp3"));
}

TEST_F(Sounds, TheTunesAreLongAndLoopWithoutAClickOrAGap) {
    const ValueMap tunes = readValueMap("infos/Sounds.plist").at("bgm").asMap();
    for (const char* key : {"bgm_main", "bgm_main_horror"}) {
        SCOPED_TRACE(key);
        const auto samples = decode(tunes.at(key).asString());
        // 30 seconds are 1323000 samples. The checks of the first and last sample below need a
        // tune that isn't empty.
        ASSERT_GE(samples.size(), 30u * kRate);
        EXPECT_THAT(peakOf(samples), AllOf(Gt(0.1), Lt(0.7)));
        EXPECT_NEAR(samples.back(), samples.front(), 0.005);
        // The first 441 samples, a hundredth of a second, must already be audible. Silence left at
        // the start would be heard as a gap at every repeat.
        EXPECT_GT(peakOf(std::span(samples).first(kRate / 100)), 0.02)
            << "the encoder's delay was not dropped";
    }
}

}  // namespace
}  // namespace content
