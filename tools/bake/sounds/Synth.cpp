/*
 * Synthesises a recipe into 16-bit stereo. Render adds up all notes in a floating-point mix, puts
 * the room on each channel, then either folds the sound into a loop or trims its tail, and scales
 * the result last. The order matters: the room's echoes must exist before the folding or trimming,
 * and both of these can change the peak. The mix is long enough for the last release and the room
 * after it.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace Bake {
namespace {

using Channel = std::vector<double>;
using Stereo = std::array<Channel, 2>;

constexpr double TURN = 2 * std::numbers::pi;
constexpr double ROOM_SECONDS = 1.5;

// Negative times count as zero, because a negative double cannot be converted to size_t.
size_t Frames(double seconds) {
    return static_cast<size_t>(std::max(seconds, 0.0) * SAMPLE_RATE);
}

/// One pole of a low-pass filter.
struct Smoother {
    // The cutoff is in hertz. At 0 the level never moves from zero; from about 14 kHz up the
    // factor is capped at 1 and the input passes unchanged.
    double Next(double input, double cutoff) {
        return level += (input - level) * std::min(TURN * cutoff / (SAMPLE_RATE + TURN * cutoff / 2), 1.0);
    }

    double level = 0;
};

/// A sawtooth with its edge rounded over two samples, which keeps it from aliasing.
double Saw(double phase, double phaseStep) {
    // The distance to the jump, in samples. At phase 0 the rounding is 1 and the result 0, halfway
    // between the two ends of the jump.
    const double edge = std::min(phase, 1 - phase) / phaseStep;
    const double rounding = edge < 1 ? (1 - edge) * (1 - edge) : 0;
    return 2 * phase - 1 + (phase < 0.5 ? rounding : -rounding);
}

double Envelope(const Note& note, double time) {
    const Voice& voice = note.voice;
    const double rise = std::min(time / voice.attack, 1.0);
    // Reaches zero at the end of the release. Past that point its square would grow again, so
    // AddNote must stop there. Halfway through the release it gives 0.5 * 0.5 = 0.25.
    const double fall = 1 - std::max(time - note.length, 0.0) / voice.release;
    return rise * (voice.sustain + (1 - voice.sustain) * std::exp(-time / voice.decay)) * fall * fall;
}

void AddNote(const Note& note, std::minstd_rand& random, Stereo& mix) {
    const Voice& voice = note.voice;
    // Maps a pan of -1 to 0 degrees, all left, and 1 to 90 degrees, all right. The centre gives
    // both sides 0.707, so the power stays the same across the range.
    const double angle = (voice.pan + 1) * TURN / 8;
    const std::array<double, 2> sides = {std::cos(angle), std::sin(angle)};
    Smoother low[2], high;
    double turns = 0;
    for (size_t frame = 0; frame < Frames(note.length + voice.release); ++frame) {
        const double time = static_cast<double>(frame) / SAMPLE_RATE;
        const double semitones =
            voice.bend * std::exp(-time / voice.bendTime) + voice.vibrato * std::sin(TURN * voice.vibratoRate * time);
        const double phaseStep = note.frequency * std::exp2(semitones / 12) / SAMPLE_RATE;
        // The phase is summed step by step because the pitch moves with bend and vibrato;
        // multiplying the time by the current frequency would make it jump.
        turns += phaseStep;

        double sample = voice.saw * Saw(turns - std::floor(turns), phaseStep) +
                        voice.noise * (2.0 * random() / std::minstd_rand::max() - 1);
        // Partials at or above 0.45 of the sample rate are left out, since they would alias: with
        // a note of 440 Hz, ratio 45 is heard and ratio 50 is not. Damping makes higher ratios die
        // sooner and leaves ratio 1 alone.
        for (const auto [ratio, gain] : voice.partials)
            if (ratio * phaseStep < 0.45)
                sample += gain * std::exp(-time * voice.damping * (ratio - 1)) * std::sin(TURN * turns * ratio);
        // A lowpass of 0 turns the filter off, and a lowpassEnd of 0 keeps the cutoff still. Two
        // poles in a row cut more steeply than one.
        if (voice.lowpass > 0) {
            const double end = voice.lowpassEnd > 0 ? voice.lowpassEnd : voice.lowpass;
            const double cutoff = end + (voice.lowpass - end) * std::exp(-time / voice.sweepTime);
            sample = low[1].Next(low[0].Next(sample, cutoff), cutoff);
        }
        // Taking away the low part leaves the high one. With a highpass of 0 the smoother stays at
        // zero and nothing is removed.
        sample -= high.Next(sample, voice.highpass);
        sample *= voice.gain * Envelope(note, time);

        for (int side = 0; side < 2; ++side)
            mix[side][Frames(note.start) + frame] += sample * sides[side];
    }
}

/// Echoes of unrelated lengths, each duller than the last, blurred into a wash.
void AddRoom(Channel& channel, double amount, size_t spread) {
    Channel wash(channel.size());
    for (size_t delay : {1201 + spread, 1447 + spread, 1697 + spread, 1931 + spread}) {
        Channel echo(channel.size());
        Smoother dull;
        for (size_t i = delay; i < echo.size(); ++i) {
            echo[i] = dull.Next(channel[i - delay] + 0.72 * echo[i - delay], 5000);
            wash[i] += echo[i] / 4;
        }
    }
    for (size_t delay : {211 + spread, 499 + spread}) {
        // The loop below overwrites wash but still needs the old values from a delay ago.
        const Channel input = wash;
        for (size_t i = delay; i < wash.size(); ++i)
            wash[i] = input[i - delay] + 0.5 * (wash[i - delay] - input[i]);
    }
    for (size_t i = 0; i < channel.size(); ++i)
        channel[i] += amount * wash[i];
}

// Frame 2300 of a loop of 1000 is added to frame 300. The loop must have at least one frame, and a
// channel shorter than it is filled up with silence.
void FoldIntoLoop(Channel& channel, size_t frames) {
    for (size_t i = frames; i < channel.size(); ++i)
        channel[i % frames] += channel[i];
    channel.resize(frames);
}

// Both channels are cut at the same frame so that they can be interleaved, and at least one frame
// stays. The fade brings the last sample to exactly zero.
void TrimTail(Stereo& mix, double floor) {
    size_t end = mix[0].size();
    while (end > 1 && std::abs(mix[0][end - 1]) < floor && std::abs(mix[1][end - 1]) < floor)
        --end;
    const size_t fade = std::min(Frames(0.02), end);
    for (Channel& channel : mix) {
        channel.resize(end);
        for (size_t i = 0; i < fade; ++i)
            channel[end - 1 - i] *= static_cast<double>(i) / fade;
    }
}

double Peak(const Stereo& mix) {
    // Starting above zero keeps the scale finite for a silent mix.
    double peak = 1e-9;
    for (const Channel& channel : mix)
        for (double sample : channel)
            peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace

std::vector<int16_t> Render(const Recipe& recipe) {
    double end = 0;
    for (const Note& note : recipe.notes)
        end = std::max(end, note.start + note.length + note.voice.release);
    Stereo mix;
    mix.fill(Channel(Frames(end + ROOM_SECONDS)));

    // The default seed makes the noise, and so the clip, the same on each run.
    std::minstd_rand random;
    for (const Note& note : recipe.notes)
        AddNote(note, random, mix);
    AddRoom(mix[0], recipe.room, 0);
    // Longer delays than on the left make the two sides differ, which widens the room.
    AddRoom(mix[1], recipe.room, 38);
    if (const size_t loop = Frames(recipe.loopSteps * recipe.step); loop > 0)
        for (Channel& channel : mix)
            FoldIntoLoop(channel, loop);
    else
        TrimTail(mix, Peak(mix) / 200);

    // Capping the peak at 1 keeps samples within 16 bits; a peak of 0.7 puts the loudest near
    // 22937.
    const double scale = 32767 * std::min(recipe.peak, 1.0) / Peak(mix);
    std::vector<int16_t> samples;
    for (size_t i = 0; i < mix[0].size(); ++i)
        for (const Channel& channel : mix)
            samples.push_back(static_cast<int16_t>(std::lround(channel[i] * scale)));
    return samples;
}

} // namespace Bake
