/*
 * Keeps the table of sounds by id, on top of a Mixer that does the playing. Playing a sound
 * resolves its name, gets a Playback from the mixer and stores it under a new id; erasing the
 * entry destroys the Playback, which silences it. When a sound ends, a collection is posted to the
 * main thread, which erases what has finished and runs the callbacks. Without a device the table
 * works alone, and the collection is requested from here.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/storage/Files.h"

namespace engine::audio {
namespace {

struct Sound {
    std::unique_ptr<Playback> playback;  // null without a device
    bool loops = false;
    bool paused = false;
    float volume = 1;
    std::function<void()> onFinish = {};

    bool isOver() const { return playback && playback->isOver(); }
    // Without a device, a sound that neither loops nor is paused counts as finished at the next
    // collection, while `isOver` stays false, so until then its state is Playing.
    bool hasFinished() const { return playback ? playback->isOver() : !loops && !paused; }
};

struct Player {
    std::unique_ptr<Mixer> mixer;
    std::map<int, Sound> sounds;
    int lastId = 0;
};

// Never destroyed: at exit the audio library may be gone before our statics are.
Player& player() {
    static Player* instance = new Player;
    return *instance;
}

Sound* findSound(int id) {
    const auto entry = player().sounds.find(id);
    return entry == player().sounds.end() ? nullptr : &entry->second;
}

void collectFinished() {
    auto& sounds = player().sounds;
    const int newestId = player().lastId;  // what the callbacks start waits for its own turn
    for (auto entry = sounds.begin(); entry != sounds.end() && entry->first <= newestId;) {
        const int id = entry->first;
        if (entry->second.hasFinished()) {
            // The callback is taken out and the entry erased first, so the callback finds its own
            // sound gone and is free to play or stop others.
            const auto onFinish = std::move(entry->second.onFinish);
            sounds.erase(entry);
            if (onFinish) onFinish();
        }
        // Looked up again, since the callback may have erased any entry. If that of sound 3 stops
        // sound 4, the search goes on at 5.
        entry = sounds.upper_bound(id);
    }
}

// SDL_mixer reports an end from the audio thread, where the table must not be touched, so the work
// is posted.
void collectSoon() { postToMainThread(collectFinished); }

// Empty when there is no such file. An empty name is passed over in silence; only a missing file
// is logged.
std::string locate(const std::string& name) {
    std::string path = files::resolve(name);
    if (path.empty() && !name.empty()) logError("%s: no such sound", name.c_str());
    return path;
}

/// An installed sound that is there and cannot be decoded means a broken installation, which the host reports
/// as it does a damaged layout. A damaged download is only logged.
template <class Use>
auto decoding(const std::string& name, Use use) -> decltype(use()) {
    try {
        return use();
    } catch (const DataError& error) {
        if (files::isInstalled(name)) throw;
        logError("%s", error.what());
        return {};
    }
}

void setPaused(int id, bool paused) {
    Sound* sound = findSound(id);
    if (!sound) return;
    log("audio %s %d", paused ? "pause" : "resume", id);
    sound->paused = paused;
    if (sound->playback) {
        sound->playback->setPaused(paused);
    } else {
        // A collection that came by while the sound was paused has left it in the table, so
        // resuming has to ask for another.
        collectSoon();
    }
}

}  // namespace

bool open() {
    close();
    player().mixer = Mixer::open(collectSoon);
    return player().mixer != nullptr;
}

void close() {
    // Each Playback refers to the mixer and writes to it when destroyed, so the sounds must go
    // first.
    stopAll();
    player().mixer.reset();
}

void preload(const std::string& name) {
    const std::string path = locate(name);
    if (player().mixer && !path.empty())
        decoding(name, [&] {
            player().mixer->preload(path);
            return true;
        });
}

int play(const std::string& name, bool loop, float volume) {
    const std::string path = locate(name);
    if (path.empty()) return kNoSound;
    // The clamped volume is for `volume` to report; the mixer clamps the one it is given by
    // itself.
    Sound sound{.playback = nullptr, .loops = loop, .volume = std::clamp(volume, 0.0f, 1.0f)};
    if (player().mixer) {
        sound.playback = decoding(name, [&] { return player().mixer->play(path, loop, volume); });
        if (!sound.playback) return kNoSound;
    } else {
        // Runs only after this call is over, when the sound is in the table.
        collectSoon();
    }
    const int id = ++player().lastId;
    player().sounds.emplace(id, std::move(sound));
    log("audio play %d %s", id, name.c_str());
    return id;
}

void stop(int id) {
    // The extracted entry is destroyed along with its Playback and its callback, which is not
    // called.
    if (player().sounds.extract(id)) log("audio stop %d", id);
}

void stopAll() {
    while (!player().sounds.empty()) stop(player().sounds.begin()->first);
}

void pause(int id) { setPaused(id, true); }
void resume(int id) { setPaused(id, false); }

void setVolume(int id, float volume) {
    Sound* sound = findSound(id);
    if (!sound) return;
    sound->volume = std::clamp(volume, 0.0f, 1.0f);
    if (sound->playback) sound->playback->setVolume(volume);
}

float volume(int id) {
    const Sound* sound = findSound(id);
    return sound ? sound->volume : 0;
}

State state(int id) {
    const Sound* sound = findSound(id);
    // A sound that has ended but is not yet collected is already reported as stopped.
    if (!sound || sound->isOver()) return State::Stopped;
    return sound->paused ? State::Paused : State::Playing;
}

void setFinishCallback(int id, std::function<void()> callback) {
    if (Sound* sound = findSound(id)) sound->onFinish = std::move(callback);
}

}  // namespace engine::audio
