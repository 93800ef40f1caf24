#pragma once

#include <string>

#include "Classes/common/GameTypes.h"

namespace common {

/// Plays music, sound effects and voices by key, from the installed or the downloaded files, as far as the
/// player's three sound switches allow.
class Sounds {
public:
    /// Music that is already playing goes on untouched.
    static void playBgm(const std::string& key, bool loop);
    /// Plays the main tune once, without keeping hold of it.
    static void playBgm();
    static void stopBgm();
    static void pauseBgm();
    static void resumeBgm();
    static bool isPlayBgm();
    static void setBgmVolume(float volume);
    static float getBgmVolume();

    /// Returns the sound's id, or 0 while sound effects are off.
    static int playSE(const std::string& key, bool loop = false);
    /// Stops the oldest effect with that key that still sounds.
    static void stopSe(const std::string& key);
    static void stopSe(int id);
    static void stopAllSe();
    static void setSeVolume(const std::string& key, float volume);

    /// Returns the sound's id, or 0 while voices are off or held.
    static int playVoice(const std::string& key);
    /// While held, no voice starts: a video is playing over the game, and its cats are not to be heard.
    static void holdVoices(bool held);
    static void stopVoice(const std::string& key);
    static void stopVoice(int id);
    static void stopAllVoice();

    static bool isPlaying(int id);

    /// Preloads the sounds that are heard most.
    static void preload();
    /// No stage has sounds of its own to preload.
    static void stagePreload(StageNo) {}
    static void preloadBgm(const std::string& key);
    static void preloadSe(const std::string& key);
    static void preloadVoice(const std::string& key);

    // The file of a key, or "" when it has none.
    static std::string getBgmPath(const std::string& key);
    static std::string getSePath(const std::string& key);
    static std::string getVoicePath(const std::string& key);
};

}  // namespace common
