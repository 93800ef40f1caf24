/*
 * Turns written notes into samples. A track's rows are parsed into chords timed in bars, each note
 * is synthesised and mixed in at its place, and the finished mix gets its room and its final
 * length. A cat's call takes a shorter way: it is a single note, whose instrument is first altered
 * by the cat's voice.
 */
#include "tools/bake/sound/Score.h"

#include <cmath>
#include <map>

#include <sstream>

#include "tools/bake/sound/Mixing.h"

namespace bake {
namespace {

/// Times are in bars.
struct Chord {
    std::string notes;
    double start = 0;
    double length = 0;
};

struct Line {
    std::vector<Chord> chords;
    int bars = 0;
};

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// A letter's place in the string is its distance from C in semitones. Bb3 is 11 - 1 = 10, one
// above A, in the octave below the fourth: 440 * 2^(-1 + 1/12), about 233 Hz.
double frequencyOf(const std::string& note) {
    const size_t letter = std::string_view("C D EF G A B").find(note.front());
    const std::string accidental = note.size() == 3 ? note.substr(1, 1) : "";
    const bool wellFormed = note.size() == 2 || accidental == "#" || accidental == "b";
    if (letter == std::string_view::npos || !wellFormed ||
        !std::isdigit(static_cast<unsigned char>(note.back())))
        throw Error('"' + note + "\" is not a note");
    const int semitone = static_cast<int>(letter) + (accidental == "#") - (accidental == "b");
    return 440 * std::exp2((note.back() - '4') + (semitone - 9) / 12.0);
}

Line readLine(const Json& rows) {
    Line line;
    bool sounding = false;
    for (const std::string row : rows) {
        for (const auto& bar : split(row, '|')) {
            const auto steps = split(bar, ' ');
            const double length = 1.0 / steps.size();
            for (size_t i = 0; i < steps.size(); ++i) {
                if (steps[i] == "-") {
                    if (sounding) line.chords.back().length += length;
                    continue;
                }
                sounding = steps[i] != ".";
                if (sounding) line.chords.push_back({steps[i], line.bars + i * length, length});
            }
            ++line.bars;
        }
    }
    return line;
}

void playLine(Samples& mix, const Line& line, const Instrument& instrument, double barSeconds, double gain) {
    // Each note is synthesised once per length. The accent is applied while mixing, so strong and
    // weak beats share the samples.
    std::map<std::pair<std::string, double>, Samples> played;
    for (const Chord& chord : line.chords) {
        // A player leans on the first beat of a bar.
        const double accent = chord.start == std::floor(chord.start) ? 1 : 0.85;
        for (const auto& note : split(chord.notes, '+')) {
            Samples& sound = played[{note, chord.length}];
            if (sound.empty()) sound = playNote(instrument, frequencyOf(note), chord.length * barSeconds);
            mixInto(mix, sound, chord.start * barSeconds * kSampleRate, gain * accent);
        }
    }
}

}  // namespace

Samples playScore(const Json& score, const Json& instruments) {
    const double barSeconds = score.at("bar");
    const bool loops = score.value("loop", false);
    Samples mix;
    int bars = 0;
    for (const Json& track : score.at("tracks")) {
        const Line line = readLine(track.at("notes"));
        if (loops && bars != 0 && line.bars != bars) throw Error("the tracks of a loop differ in length");
        bars = line.bars;
        const auto instrument = readInstrument(instruments.at(track.at("instrument").get<std::string>()));
        playLine(mix, line, instrument, barSeconds, track.value("gain", 1.0));
    }
    // The room comes before the loop is cut, so that its echo rings into the start as well.
    mix = inRoom(mix, score.value("room", 0.0));
    return loops ? looped(std::move(mix), bars * barSeconds * kSampleRate) : trimmed(std::move(mix));
}

Samples playCall(const Json& call, const Json& voice) {
    Json timbre = call;
    // readInstrument's list of keys has no "seconds".
    timbre.erase("seconds");
    Instrument instrument = readInstrument(timbre);
    const double pace = voice.value("pace", 1.0);
    const double lilt = voice.value("lilt", 1.0);
    const double lift = voice.value("lift", 0.0);
    // The lift grows along the contour: a lift of 4 raises four points by 0, 1, 2 and 3 semitones.
    for (size_t i = 0; i < instrument.bend.size(); ++i)
        instrument.bend[i] = instrument.bend[i] * lilt + lift * i / instrument.bend.size();
    instrument.throat *= voice.value("throat", 1.0);
    instrument.noise.gain += voice.value("rasp", 0.0);
    instrument.vibrato.depth += voice.value("quaver", 0.0);
    // At pace 1.25 a call of 1 second lasts 0.8 seconds, and ten swings of the tremolo are still
    // ten.
    instrument.tremolo.rate *= pace;
    const double seconds = call.at("seconds").get<double>() / pace;
    return playNote(instrument, voice.at("pitch"), seconds);
}

}  // namespace bake
