#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine::audio {

/// One sound on its way to the speaker. Destroying it stops the sound.
class Playback {
public:
    virtual ~Playback() = default;
    virtual bool isOver() const = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void setVolume(float volume) = 0;
};

/// The audio device. Effects are decoded once and cached; a long tune is decoded while it plays.
/// It must outlive its playbacks.
class Mixer {
public:
    /// Null without a device. `onSoundEnded` is called on any thread when some sound may have ended.
    static std::unique_ptr<Mixer> open(void (*onSoundEnded)());
    ~Mixer();

    // Both throw DataError when the file cannot be decoded.
    void preload(const std::string& path);
    /// Null when the sound cannot be started, which is logged.
    std::unique_ptr<Playback> play(const std::string& path, bool loop, float volume);

private:
    class Effect;
    class Tune;

    Mixer() = default;
    Mix_Chunk* decoded(const std::string& path);
    int freeChannel();

    std::map<std::string, Mix_Chunk*> effects_;
    std::map<int, bool> channelTaken_;
    bool streamTaken_ = false;
};

}  // namespace engine::audio
