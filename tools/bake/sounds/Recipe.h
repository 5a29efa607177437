#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Bake {

/// How a note sounds. assets/sounds/voices.txt explains each setting.
struct Voice {
    struct Partial {
        double ratio, gain;
    };

    std::vector<Partial> partials;
    double saw = 0, noise = 0;
    double attack = 0.003, decay = 0.3, sustain = 0, release = 0.08, damping = 0;
    double bend = 0, bendTime = 0.05, vibrato = 0, vibratoRate = 5.5;
    double lowpass = 0, lowpassEnd = 0, sweepTime = 0.1, highpass = 0;
    double gain = 1, pan = 0;
};

struct Note {
    Voice voice;
    double start, length, frequency;
};

/// One clip: its notes in seconds, and how they are mixed.
struct Recipe {
    /// Adds a file's lines. Throws std::runtime_error, naming the file and the line, at one that makes no sense.
    void Read(const std::filesystem::path& file);

    std::map<std::string, Voice> voices;
    std::vector<Note> notes;
    double step = 0.1, swing = 0, room = 0, peak = 0.7, loopSteps = 0;
};

} // namespace Bake
