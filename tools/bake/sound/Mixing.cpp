/*
 * Adds sounds into one buffer, gives them a room's echo, fixes their length and sets their
 * loudness. The room feeds the dry sound through six parallel echoes, smears their sum and lays
 * the dry sound back on top. levelled belongs last, because the other steps change the peak and
 * the loudness that it measures.
 */
#include "tools/bake/sound/Mixing.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// Leaves room for MP3's overshoot and for the sounds that play at the same time.
constexpr double kHighestPeak = 0.5;
constexpr size_t kLoudnessWindow = kSampleRate / 10;
constexpr size_t kCorner = kSampleRate / 500;
constexpr size_t kRoomTail = kSampleRate * 2;

double peakOf(const Samples& sound) {
    float peak = 0;
    for (float sample : sound) peak = std::max(peak, std::abs(sample));
    return peak;
}

// A running sum: each sample's energy enters as that of the sample one window earlier leaves. A
// sound shorter than the window is still divided by the whole window and so counts as quieter.
double loudnessOf(const Samples& sound) {
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        energy += sound[i] * sound[i];
        if (i >= kLoudnessWindow) energy -= sound[i - kLoudnessWindow] * sound[i - kLoudnessWindow];
        most = std::max(most, energy);
    }
    return std::sqrt(most / kLoudnessWindow);
}

/// The sound bouncing between two walls, duller each time.
Samples echoes(const Samples& dry, size_t delay) {
    Samples wet(dry.size() + kRoomTail);
    float dulled = 0;
    for (size_t i = delay; i < wet.size(); ++i) {
        dulled += 0.55f * (wet[i - delay] - dulled);
        wet[i] = (i - delay < dry.size() ? dry[i - delay] : 0) + 0.8f * dulled;
    }
    return wet;
}

/// Smears each echo in time without colouring it.
void diffuse(Samples& sound, size_t delay) {
    Samples line(delay);
    for (size_t i = 0; i < sound.size(); ++i) {
        // The slot still holds what was written `delay` samples ago, so it is read before it is
        // overwritten.
        const float delayed = line[i % delay];
        line[i % delay] = sound[i] + 0.6f * delayed;
        sound[i] = delayed - 0.6f * line[i % delay];
    }
}

}  // namespace

void mixInto(Samples& mix, const Samples& sound, size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += gain * sound[i];
}

Samples inRoom(const Samples& dry, double amount) {
    if (amount <= 0) return dry;
    Samples wet;
    // Primes, so that the echoes do not pile up on one pitch.
    for (size_t delay : {1201, 1399, 1583, 1777, 1949, 2143}) mixInto(wet, echoes(dry, delay), 0, amount / 4);
    // Smeared before the dry sound is added, which keeps the dry attacks sharp.
    for (size_t delay : {467, 163}) diffuse(wet, delay);
    mixInto(wet, dry, 0, 1);
    return wet;
}

Samples looped(Samples sound, size_t length) {
    for (size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
    sound.resize(length);
    return sound;
}

Samples trimmed(Samples sound) {
    const double audible = peakOf(sound) / 500;
    while (!sound.empty() && std::abs(sound.back()) < audible) sound.pop_back();
    return sound;
}

Samples levelled(Samples sound, double decibels) {
    const double peak = peakOf(sound);
    if (peak == 0) throw Error("the sound is silent");
    // At -20 decibels the target is 0.1: a sound of loudness 0.2 and peak 0.8 gets the smaller of
    // 0.5 and 0.625.
    const double gain = std::min(std::pow(10, decibels / 20) / loudnessOf(sound), kHighestPeak / peak);
    for (size_t i = 0; i < sound.size(); ++i) {
        // 0 at the first and the last sample; 44 samples in, the factor is 44 / 88, a half.
        const double fromEnd = std::min(i, sound.size() - 1 - i);
        sound[i] *= gain * std::min(1.0, fromEnd / kCorner);
    }
    return sound;
}

}  // namespace bake
