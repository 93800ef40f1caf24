#pragma once

#include <vector>

#include "tools/bake/base/Json.h"

namespace bake {

inline constexpr int kSampleRate = 44100;

/// One channel of sound, full scale at 1.
using Samples = std::vector<float>;

/// Values spread evenly over the length of a note, with a smooth curve between them.
using Contour = std::vector<double>;

/// A timbre. Struck and blown things are a few partials; a voice is every harmonic of its pitch,
/// shaped by a mouth. Either may have noise mixed in.
struct Instrument {
    struct Partial {
        double ratio = 1;  ///< of the note's frequency
        double gain = 1;
        double ring = 0;  ///< seconds in which it falls to about a third; 0 holds
    };
    struct Wobble {
        double rate = 0;
        double depth = 0;
    };

    std::vector<Partial> partials;
    Partial noise{1, 0, 0};  ///< a band of noise around that multiple of the frequency
    Contour mouth;           ///< 0 "m", 1 "ee", 2 "ah", 3 "oh", 4 "oo"
    double throat = 1;       ///< scales the mouth's resonances: 1 is a grown cat, 0.5 a person
    Contour bend{0};         ///< semitones
    Contour swell{1};
    Wobble vibrato;  ///< depth in semitones
    Wobble tremolo;  ///< depth from 0 to 1
    double attack = 0.003;
    double release = 0.05;
};

Instrument readInstrument(const Json& source);

/// A note held for `seconds`, followed by the instrument's release.
Samples playNote(const Instrument& instrument, double frequency, double seconds);

}  // namespace bake
