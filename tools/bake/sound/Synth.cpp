/*
 * Synthesises single notes from a timbre read from JSON. A note is a sum of sine partials, plus
 * filtered noise where the timbre has it, multiplied by an envelope. Pitch and the partials'
 * strengths are refreshed once per block, while phase, noise and envelope move on with each
 * sample. Contours stretch over the held part of the note and stay at their last value during the
 * release.
 */
#include "tools/bake/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Well below half the sample rate, 22050 Hz, above which a partial would fold back as a false
// tone.
constexpr double kHighestFrequency = 12000;
constexpr int kHarmonics = 24;
/// Pitch and timbre change slowly, so they are worked out once for this many samples.
constexpr size_t kBlock = 32;

// `contour` must not be empty. With {0, 2, 4} a progress of 0.25 is place 0.5, halfway along the
// curve from 0 to 2, so 1.
double valueAt(const Contour& contour, double progress) {
    const double place = std::clamp(progress, 0.0, 1.0) * (contour.size() - 1);
    const size_t before = place;
    const size_t after = std::min(before + 1, contour.size() - 1);
    const double eased = (1 - std::cos((place - before) * std::numbers::pi)) / 2;
    return std::lerp(contour[before], contour[after], eased);
}

/// How well a cat's mouth of that shape passes a frequency.
double resonance(double shape, double frequency) {
    static const Contour first{450, 750, 1500, 1050, 700};
    static const Contour second{1500, 3600, 2600, 1800, 1350};
    static const Contour openness{0.08, 0.7, 0.8, 0.55, 0.25};
    // Shape 2 becomes 0.5, which valueAt turns into index 2 of each table, so the three tables
    // must stay equally long.
    const double place = shape / (first.size() - 1);
    const auto peak = [&](double centre, double width) {
        const double distance = (frequency - centre) / width;
        return 1 / (1 + distance * distance);
    };
    const double upper = peak(valueAt(second, place), 420) + 0.25 * peak(4600, 600);
    return peak(valueAt(first, place), 380) + valueAt(openness, place) * upper;
}

double gainAt(const Instrument::Partial& partial, double time) {
    return partial.ring > 0 ? partial.gain * std::exp(-time / partial.ring) : partial.gain;
}

// The release falls as a square: halfway through it, `fall` is 0.5 and the level a quarter. The
// tremolo starts from the full level and dips below it.
double envelope(const Instrument& instrument, double time, double seconds) {
    const double rise = std::min(1.0, time / instrument.attack);
    const double fall = std::clamp(1 - (time - seconds) / instrument.release, 0.0, 1.0);
    const double flutter = (1 - std::cos(kTurn * instrument.tremolo.rate * time)) / 2;
    return rise * fall * fall * valueAt(instrument.swell, time / seconds) *
           (1 - instrument.tremolo.depth * flutter);
}

/// White noise through a band-pass filter, the same at every bake.
class Hiss {
public:
    double next(double frequency) {
        const double white = 2.0 * random_() / std::minstd_rand::max() - 1;
        // This kind of filter becomes unstable when tuned too high, hence the limit on the
        // frequency.
        const double tuning = 2 * std::sin(std::numbers::pi * std::min(frequency, 6000.0) / kSampleRate);
        low_ += tuning * band_;
        band_ += tuning * (white - low_ - 0.6 * band_);
        return band_;
    }

private:
    std::minstd_rand random_;
    double low_ = 0;
    double band_ = 0;
};

// A mouth needs harmonics to shape, so 24 of them, weakening with the square root of their number,
// join the listed partials.
std::vector<Instrument::Partial> partialsOf(const Instrument& instrument) {
    auto partials = instrument.partials;
    if (!instrument.mouth.empty())
        for (double n = 1; n <= kHarmonics; ++n) partials.push_back({n, 1 / std::sqrt(n), 0});
    return partials;
}

}  // namespace

Instrument readInstrument(const Json& source) {
    checkKeys(source, {"partials", "noise", "mouth", "throat", "bend", "swell", "vibrato", "tremolo",
                       "attack", "release"});
    const auto partial = [](const Json& row) { return Instrument::Partial{row.at(0), row.at(1), row.at(2)}; };
    const auto wobble = [&](const char* key) {
        const auto [rate, depth] = source.value(key, std::array{0.0, 0.0});
        return Instrument::Wobble{rate, depth};
    };
    Instrument instrument;
    for (const auto& row : source.value("partials", Json::array()))
        instrument.partials.push_back(partial(row));
    if (source.contains("noise")) instrument.noise = partial(source["noise"]);
    instrument.mouth = source.value("mouth", instrument.mouth);
    instrument.throat = source.value("throat", instrument.throat);
    instrument.bend = source.value("bend", instrument.bend);
    instrument.swell = source.value("swell", instrument.swell);
    instrument.vibrato = wobble("vibrato");
    instrument.tremolo = wobble("tremolo");
    instrument.attack = source.value("attack", instrument.attack);
    instrument.release = source.value("release", instrument.release);
    // valueAt needs at least one value, and envelope divides by both times. An empty mouth passes,
    // since it means that there is none.
    if (instrument.bend.empty() || instrument.swell.empty() || instrument.attack <= 0 ||
        instrument.release <= 0)
        throw Error("a contour needs a value, and an attack or a release some time");
    return instrument;
}

Samples playNote(const Instrument& instrument, double frequency, double seconds) {
    const auto partials = partialsOf(instrument);
    Samples samples((seconds + instrument.release) * kSampleRate);
    std::vector<double> gains(partials.size());
    // A fresh one for each note, so that its samples do not depend on what was played before.
    Hiss hiss;
    double pitch = frequency;
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        if (i % kBlock == 0) {
            const double vibrato =
                instrument.vibrato.depth * std::sin(kTurn * instrument.vibrato.rate * time);
            pitch = frequency * std::exp2((valueAt(instrument.bend, time / seconds) + vibrato) / 12);
            for (size_t p = 0; p < partials.size(); ++p) {
                const double overtone = pitch * partials[p].ratio;
                gains[p] = overtone < kHighestFrequency ? gainAt(partials[p], time) : 0;
                // Dividing by the throat moves the resonances: at 0.5 an overtone of 750 Hz is
                // weighed as 1500, so the peaks sit an octave lower.
                if (!instrument.mouth.empty())
                    gains[p] *=
                        resonance(valueAt(instrument.mouth, time / seconds), overtone / instrument.throat);
            }
        }
        double sum = 0;
        for (size_t p = 0; p < partials.size(); ++p)
            if (gains[p] > 1e-4) sum += gains[p] * std::sin(phase * partials[p].ratio);
        if (instrument.noise.gain > 0)
            sum += gainAt(instrument.noise, time) * hiss.next(pitch * instrument.noise.ratio);
        samples[i] = sum * envelope(instrument, time, seconds);
        // Summing up the phase lets the pitch change without a jump in the wave. It is not wrapped
        // at a full turn, because a partial of ratio 2.5 would then skip half a turn.
        phase += kTurn * pitch / kSampleRate;
    }
    return samples;
}

}  // namespace bake
