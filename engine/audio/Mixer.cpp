/*
 * Plays files through SDL_mixer in one of two ways: a long file is streamed as music, and a short
 * one is decoded whole, cached by path and played on a channel. Either way the caller gets a
 * Playback, which holds its channel or the stream until it is destroyed, and which must not
 * outlive the mixer. The end of a sound is announced through one plain function, whichever way it
 * was played.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
// In bytes, 131072; a file of exactly that size still counts as short.
constexpr std::uintmax_t kLongFileBytes = 128 << 10;
constexpr int kForever = -1;

// Mix_ChannelFinished takes a plain function with a channel number, so the lambda given to it can
// capture nothing and finds its target here.
void (*soundEnded)() = nullptr;

bool isLong(const std::string& path) {
    std::error_code error;
    // On failure `file_size` returns the largest value there is, which would pass for long without
    // the second test.
    return std::filesystem::file_size(path, error) > kLongFileBytes && !error;
}

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int toLevel(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

// For a sound that was decoded but could not be started: logged, and the caller gets null.
// `cannotDecode` throws instead, as there the file itself is at fault.
std::nullptr_t cannotPlay(const std::string& path) {
    logError("%s: cannot be played: %s", path.c_str(), Mix_GetError());
    return nullptr;
}

[[noreturn]] void cannotDecode(const std::string& path) {
    throw DataError(path + ": not a sound (" + Mix_GetError() + ")");
}

}  // namespace

/// Holds its channel even after the sound has ended, so that it can never act on somebody else's sound.
class Mixer::Effect : public Playback {
public:
    Effect(Mixer& mixer, int channel) : mixer_(mixer), channel_(channel) {
        mixer_.channelTaken_[channel_] = true;
    }
    ~Effect() override {
        // Silenced before the channel is given up, so that the next holder does not find it in
        // use.
        Mix_HaltChannel(channel_);
        mixer_.channelTaken_[channel_] = false;
    }

    // A paused channel still counts as playing, so a paused sound is not over.
    bool isOver() const override { return !Mix_Playing(channel_); }
    void setPaused(bool paused) override {
        if (paused) {
            Mix_Pause(channel_);
        } else {
            Mix_Resume(channel_);
        }
    }
    void setVolume(float volume) override { Mix_Volume(channel_, toLevel(volume)); }

private:
    Mixer& mixer_;
    int channel_;
};

class Mixer::Tune : public Playback {
public:
    Tune(Mixer& mixer, Mix_Music* music) : mixer_(mixer), music_(music) { mixer_.streamTaken_ = true; }
    ~Tune() override {
        // Also halts the music if it is playing.
        Mix_FreeMusic(music_);
        mixer_.streamTaken_ = false;
    }

    bool isOver() const override { return !Mix_PlayingMusic(); }
    void setPaused(bool paused) override {
        if (paused) {
            Mix_PauseMusic();
        } else {
            Mix_ResumeMusic();
        }
    }
    void setVolume(float volume) override { Mix_VolumeMusic(toLevel(volume)); }

private:
    Mixer& mixer_;
    Mix_Music* music_;
};

std::unique_ptr<Mixer> Mixer::open(void (*onSoundEnded)()) {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        log("no audio device, running silently: %s", SDL_GetError());
        // Only a subsystem that did start is shut down again, since SDL counts the starts.
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Set before the hooks, which may be called from the audio thread as soon as they are in
    // place.
    soundEnded = onSoundEnded;
    Mix_HookMusicFinished(onSoundEnded);
    Mix_ChannelFinished([](int) { soundEnded(); });
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    // The hooks go first, so that nothing is announced during the teardown, and the chunks are
    // freed while the library is still open. A null chunk, left by a file that failed to decode,
    // is ignored by Mix_FreeChunk.
    Mix_HookMusicFinished(nullptr);
    Mix_ChannelFinished(nullptr);
    for (const auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::preload(const std::string& path) {
    // A long file is left alone, as it is normally streamed and not decoded ahead.
    if (!isLong(path) && !decoded(path)) cannotDecode(path);
}

std::unique_ptr<Playback> Mixer::play(const std::string& path, bool loop, float volume) {
    // The library has a single stream. A second long file at the same time plays as an effect does.
    if (!streamTaken_ && isLong(path)) {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) cannotDecode(path);
        // Owns the music from here on, so the failure below frees it and gives the stream back.
        auto tune = std::make_unique<Tune>(*this, music);
        tune->setVolume(volume);
        // Music counts how often it is played, hence 1 for once; a channel counts the repeats
        // after the first time, hence 0 below.
        if (Mix_PlayMusic(music, loop ? kForever : 1) != 0) return cannotPlay(path);
        return tune;
    }
    Mix_Chunk* chunk = decoded(path);
    if (!chunk) cannotDecode(path);
    const int channel = freeChannel();
    auto effect = std::make_unique<Effect>(*this, channel);
    effect->setVolume(volume);
    if (Mix_PlayChannel(channel, chunk, loop ? kForever : 0) < 0) return cannotPlay(path);
    return effect;
}

Mix_Chunk* Mixer::decoded(const std::string& path) {
    // A reference into the cache, so loading fills the entry in place. After a failure it stays
    // null, and the next call tries the file again.
    Mix_Chunk*& chunk = effects_[path];
    if (chunk) return chunk;
    // Closed here, since the library forgets to when the file is too short to be a sound.
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        chunk = Mix_LoadWAV_RW(file, /*freesrc=*/0);
        SDL_RWclose(file);
    }
    return chunk;
}

int Mixer::freeChannel() {
    int channel = 0;
    while (channelTaken_[channel]) ++channel;
    // An argument of -1 only asks for the number of channels. With 8 channels all held, `channel`
    // is 8 and the number grows to 17.
    if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(2 * channel + 1);
    return channel;
}

}  // namespace engine::audio
