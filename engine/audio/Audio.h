#pragma once

#include <functional>
#include <string>

/// Plays MP3 files. Every playback has an id; ids start at 1 and are never reused, and every call is
/// harmless with an id whose sound is over. The log tells "audio play <id> <name>" and "audio stop <id>".
/// Main thread only.
namespace engine::audio {

constexpr int kNoSound = -1;

enum class State { Stopped, Playing, Paused };

/// False when there is no audio device. Sounds then still get ids and states, but nothing is heard and
/// those that do not loop finish on the next frame.
bool open();
/// Stops everything and empties the cache.
void close();

/// Decodes a short effect ahead of its first use.
void preload(const std::string& name);
/// Returns kNoSound for an empty name, and for a missing or broken file, which is logged as an error.
int play(const std::string& name, bool loop = false, float volume = 1);
void stop(int id);
void stopAll();
void pause(int id);
void resume(int id);
/// From 0 to 1.
void setVolume(int id, float volume);
float volume(int id);
State state(int id);
/// The callback runs on the main thread when the sound reaches its end; not when it is stopped.
void setFinishCallback(int id, std::function<void()> callback);

}  // namespace engine::audio
