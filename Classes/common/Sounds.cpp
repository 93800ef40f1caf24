/*
 * Finds the sound file behind a key, plays it and keeps its id in the Common singleton, so that
 * later calls can stop or adjust it. Music has one slot there, while effects and voices have a
 * list each, in starting order. The player's switches in DataManager decide whether a sound may
 * start. Ended effects and voices leave their list at the next start or lookup by key, and their
 * end is announced by a notice.
 */
#include "Classes/common/Sounds.h"

#include <algorithm>

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "Classes/common/SoundKeys.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

using namespace engine;

namespace common {
namespace {

using AudioList = std::vector<Common::StartedSound>;

int& bgmId() { return Common::getInstance()->bgmAudioId; }
AudioList& effects() { return Common::getInstance()->seAudioList; }
AudioList& voices() { return Common::getInstance()->voiceAudioList; }

// Clears the list as well, so that a later lookup by key finds none of the stopped sounds.
void stopAll(AudioList& sounds) {
    for (const auto& sound : sounds) audio::stop(sound.audioId);
    sounds.clear();
}

// An installed file wins over a downloaded one with the same key. Downloads lie directly in the
// writable path, so the folder is not part of their name. The result is empty when neither exists.
std::string findFile(const std::string& folder, const std::string& key, const char* foundInstalled) {
    if (const std::string installed = folder + key + ".mp3"; files::exists(installed)) {
        log("%s", foundInstalled);
        return installed;
    }
    if (const std::string downloaded = files::writablePath() + key + ".mp3"; files::exists(downloaded)) {
        log("DL,キャシュのmp3");
        return downloaded;
    }
    return {};
}

// A sound that is over would otherwise be found in place of a later one with its key, which for a
// looping sound means that it could never be stopped.
void forgetEnded(AudioList& list) {
    std::erase_if(list,
                  [](const auto& sound) { return audio::state(sound.audioId) == audio::State::Stopped; });
}

// The list is in starting order, so the first match is the oldest. If ids 4 and 7 share a key,
// this gives 4 until that sound ends and 7 from then on; without a match it gives kNoSound.
int oldestWithKey(AudioList& list, const std::string& key) {
    forgetEnded(list);
    const auto sound = std::ranges::find(list, key, &Common::StartedSound::key);
    return sound == list.end() ? audio::kNoSound : sound->audioId;
}

// The callback captures the pointer and not a copy of the text, so finishNotice must outlive the
// sound.
int start(AudioList& list, const std::string& key, const std::string& path, bool loop,
          const char* finishNotice) {
    forgetEnded(list);
    const int id = audio::play(path, loop);
    list.push_back({key, id});
    audio::setFinishCallback(id, [finishNotice] { notifications::post(finishNotice); });
    return id;
}

}  // namespace

void Sounds::playBgm(const std::string& key, bool loop) {
    DataManager& data = *DataManager::getInstance();
    const std::string path = getBgmPath(key);
    // Recorded before the switch is checked, so the key is remembered even while music is off.
    data.setLastPlayBgmKey(key);
    // Acts on the music held so far, so that a tune that goes on untouched is back at volume 1.
    setBgmVolume(1);
    if (!data.isBgmEnable()) return;

    const std::string playing = data.getPlayingBgmPath();
    log("UDのぱす:%s, 引数のぱす:%s", playing.c_str(), path.c_str());
    // Comparing the paths is not enough: after a pause they match although nothing plays, and the
    // tune then starts anew.
    if (playing != path || !isPlayBgm()) {
        audio::stop(bgmId());  // also when it is only paused: nobody could reach it afterwards
        bgmId() = audio::play(path, loop);
    }
    data.setPlayingBgmPath(path);
}

void Sounds::playBgm() {
    constexpr char kMainTune[] = "sounds/bgm/bgm_main.mp3";
    if (!DataManager::getInstance()->isBgmEnable()) return;
    audio::play(kMainTune);
    DataManager::getInstance()->setPlayingBgmPath(kMainTune);
}

void Sounds::stopBgm() {
    audio::stop(bgmId());
    bgmId() = 0;
    DataManager::getInstance()->setPlayingBgmPath(kNoBgm);
}

void Sounds::pauseBgm() { audio::pause(bgmId()); }
void Sounds::resumeBgm() { audio::resume(bgmId()); }
bool Sounds::isPlayBgm() { return isPlaying(bgmId()); }
void Sounds::setBgmVolume(float volume) { audio::setVolume(bgmId(), volume); }
float Sounds::getBgmVolume() { return audio::volume(bgmId()); }

int Sounds::playSE(const std::string& key, bool loop) {
    const std::string path = getSePath(key);
    if (!DataManager::getInstance()->isSeEnable()) return 0;
    return start(effects(), key, path, loop, notice::kSeAudioFinish);
}

void Sounds::stopSe(const std::string& key) { audio::stop(oldestWithKey(effects(), key)); }
void Sounds::stopSe(int id) { audio::stop(id); }

void Sounds::stopAllSe() { stopAll(effects()); }

void Sounds::setSeVolume(const std::string& key, float volume) {
    audio::setVolume(oldestWithKey(effects(), key), volume);
}

int Sounds::playVoice(const std::string& key) {
    const std::string path = getVoicePath(key);
    if (!DataManager::getInstance()->isVoiceEnable() || Common::getInstance()->voicesHeld) return 0;
    return start(voices(), key, path, false, notice::kVoiceAudioFinish);
}

// Affects only later calls of playVoice; a voice that already sounds is not stopped here.
void Sounds::holdVoices(bool held) { Common::getInstance()->voicesHeld = held; }

void Sounds::stopVoice(const std::string& key) { audio::stop(oldestWithKey(voices(), key)); }
void Sounds::stopVoice(int id) { audio::stop(id); }

void Sounds::stopAllVoice() { stopAll(voices()); }

bool Sounds::isPlaying(int id) { return audio::state(id) == audio::State::Playing; }

void Sounds::preload() {
    preloadBgm(sound::kMainTune);
    for (const char* key :
         {sound::kButterfly, sound::kPawTap, sound::kConfirm, sound::kClose, sound::kButton3, sound::kDialog,
          sound::kPicBookDialog, sound::kCatTap, sound::kHeartGauge}) {
        preloadSe(key);
    }
    for (const char* key : {"chara31_vo01", "chara32_vo01"}) preloadVoice(key);
}

void Sounds::preloadBgm(const std::string& key) { audio::preload(getBgmPath(key)); }
void Sounds::preloadSe(const std::string& key) { audio::preload(getSePath(key)); }
void Sounds::preloadVoice(const std::string& key) { audio::preload(getVoicePath(key)); }

std::string Sounds::getBgmPath(const std::string& key) {
    const std::string path = findFile("sounds/bgm/", key, "ローカルのstory mp3");
    if (!path.empty()) return path;
    // Only music has this further source: a key without an mp3 file is looked up in the "bgm" map,
    // and one that is missing there too gives an empty path.
    return readValueMap("infos/Sounds.plist").at("bgm").asMap().get(key, "").asString();
}

std::string Sounds::getSePath(const std::string& key) {
    return findFile("sounds/se/", key, "ローカルのstory mp3");
}
std::string Sounds::getVoicePath(const std::string& key) {
    return findFile("sounds/voice/", key, "ローカルのmp3");
}

}  // namespace common
