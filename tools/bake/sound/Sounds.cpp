/*
 * Plans an MP3 job for each score, each cat's call and each alias. Sources are checked and
 * gathered while planning; the synthesis sits in a function that the job calls before it levels
 * and encodes the result. The instruments must be read before the scores, which look them up by
 * name.
 */
#include "tools/bake/sound/Sounds.h"

#include "tools/bake/sound/Mixing.h"
#include "tools/bake/sound/Mp3.h"
#include "tools/bake/sound/Score.h"

namespace bake {

namespace {

// The loudest tenth of a second of each kind, in decibels of full scale. Music stays behind the rest.
constexpr double kMusicLevel = -20;
constexpr double kEffectLevel = -17;

void planSound(Plan& plan, const std::string& path, const Json& sources, double level,
               std::function<Samples()> play) {
    // The second argument spells out the sources and the level, so it changes with either.
    // Whatever `play` reads therefore has to be in `sources`.
    plan.addJob("sounds/" + path + ".mp3", "sound" + sources.dump() + std::to_string(level),
                [level, play = std::move(play)] { return encodeMp3(levelled(play(), level)); });
}

void planScores(Plan& plan, const std::string& folder, const Json& scores, const Json& instruments,
                double level) {
    for (const auto& [key, entry] : scores.items()) {
        within(key, [&, path = folder + key, &score = entry] {
            checkKeys(score, {"bar", "loop", "room", "level", "tracks"});
            // Holds just the instruments that the tracks name, so that a change to another one
            // leaves this score's job text as it was.
            Json used = Json::object();
            for (const Json& track : required(score, "tracks")) {
                checkKeys(track, {"instrument", "gain", "notes"});
                const std::string name = required(track, "instrument");
                used[name] = required(instruments, name);
            }
            // A score's own level is an offset: -3 on the music's -20 gives -23. The function gets
            // copies of the score and its instruments and does not lean on the caller's
            // references.
            planSound(plan, path, {score, used}, level + score.value("level", 0.0),
                      [score, used] { return playScore(score, used); });
        });
    }
}

void planVoices(Plan& plan, const Json& voices) {
    std::map<std::string, std::pair<Json, Json>> cries;
    for (const auto& [id, voice] : required(voices, "cats").items()) {
        checkKeys(voice, {"pitch", "pace", "lilt", "lift", "throat", "rasp", "quaver"});
        for (const auto& [name, call] : required(voices, "calls").items())
            cries["chara" + id + "_" + name] = {call, voice};
    }
    // Runs once the cats' calls are in, since an alias may point at one of them. It gets the same
    // call and voice under its own file name.
    for (const auto& [alias, key] : required(voices, "aliases").items()) {
        if (!cries.contains(key)) throw Error("there is no voice " + key.dump());
        cries[alias] = cries[key];
    }
    for (const auto& [key, cry] : cries) {
        planSound(plan, "voice/" + key, cry, kEffectLevel,
                  [cry = cry] { return playCall(cry.first, cry.second); });
    }
}

}  // namespace

void planSounds(Plan& plan) {
    if (plan.sources("sounds").empty()) return;
    Json instruments;
    plan.read("sounds/instruments.json", [&](const Json& json) { instruments = json; });
    plan.read("sounds/music.json",
              [&](const Json& json) { planScores(plan, "bgm/", json, instruments, kMusicLevel); });
    plan.read("sounds/effects.json",
              [&](const Json& json) { planScores(plan, "se/", json, instruments, kEffectLevel); });
    plan.read("sounds/voices.json", [&](const Json& json) {
        checkKeys(json, {"calls", "cats", "scores", "aliases"});
        planVoices(plan, json);
        planScores(plan, "voice/", required(json, "scores"), instruments, kEffectLevel);
    });
}

}  // namespace bake
