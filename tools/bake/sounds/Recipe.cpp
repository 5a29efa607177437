/*
 * Parses the text that describes sounds into voices and timed notes. Recipe::Read splits each line
 * into words, and ReadLine takes it as a voice definition, a setting or a score. Play turns a
 * score into notes, each with its own copy of the voice. Lines act in order: a voice, the step and
 * the swing must be set before the scores that use them, and later changes leave earlier notes
 * alone.
 */
#include "Recipe.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>

namespace Bake {
namespace {

using Words = std::span<const std::string>;

const std::map<std::string, double Recipe::*> RECIPE_SETTINGS = {
    {"step", &Recipe::step}, {"swing", &Recipe::swing},    {"room", &Recipe::room},
    {"peak", &Recipe::peak}, {"loop", &Recipe::loopSteps},
};

const std::map<std::string, double Voice::*> VOICE_SETTINGS = {
    {"saw", &Voice::saw},
    {"noise", &Voice::noise},
    {"attack", &Voice::attack},
    {"decay", &Voice::decay},
    {"sustain", &Voice::sustain},
    {"release", &Voice::release},
    {"damping", &Voice::damping},
    {"bend", &Voice::bend},
    {"bendTime", &Voice::bendTime},
    {"vibrato", &Voice::vibrato},
    {"vibratoRate", &Voice::vibratoRate},
    {"lowpass", &Voice::lowpass},
    {"lowpassEnd", &Voice::lowpassEnd},
    {"sweepTime", &Voice::sweepTime},
    {"highpass", &Voice::highpass},
    {"gain", &Voice::gain},
    {"pan", &Voice::pan},
};

template <class Map>
const auto& Named(const Map& map, const std::string& name) {
    const auto found = map.find(name);
    if (found == map.end())
        throw std::runtime_error("unknown name '" + name + "'");
    return found->second;
}

// Empty pieces in the middle are kept, but a separator at the end adds none: "a,,b" gives three
// pieces, "a," one and an empty text none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

std::pair<std::string, std::string> SplitPair(const std::string& text, char separator) {
    const std::vector<std::string> pieces = Split(text, separator);
    if (pieces.size() != 2)
        throw std::runtime_error("expected one '" + std::string(1, separator) + "' in '" + text + "'");
    return {pieces[0], pieces[1]};
}

double Number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text must be used up to its terminator, so "3x" fails. The negated comparison also turns
    // away NaN, which from_chars accepts.
    if (error != std::errc() || *end != '\0' || !(std::abs(value) < 1e5))
        throw std::runtime_error("'" + text + "' is not a number");
    return value;
}

double Frequency(const std::string& note) {
    // The position of the letter in this string is its semitone above C: D is 2, F is 5, A is 9.
    // An empty note reads the terminator, which is not found.
    const size_t semitone = std::string_view("C D EF G A B").find(note[0]);
    if (semitone == std::string_view::npos || note.size() < 2)
        throw std::runtime_error("'" + note + "' is not a note");
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const double octave = Number(note.substr(accidental == 0 ? 1 : 2));
    // Counts octaves from A4. C5 gives 5 - 4 + (0 - 9) / 12 = 0.25, so 440 * 2^0.25, about 523 Hz.
    // The cast to int matters because the sum can go below zero.
    return 440 * std::exp2(octave - 4 + (static_cast<int>(semitone) + accidental - 9) / 12.0);
}

// Defining a voice again changes the settings named and keeps the others, while its partials are
// added to those already there.
void DefineVoice(Voice& voice, Words settings) {
    for (const std::string& setting : settings) {
        const auto [name, value] = SplitPair(setting, '=');
        if (name != "partials") {
            voice.*Named(VOICE_SETTINGS, name) = Number(value);
            continue;
        }
        for (const std::string& partial : Split(value, ',')) {
            const auto [ratio, gain] = SplitPair(partial, ':');
            voice.partials.push_back({Number(ratio), Number(gain)});
        }
    }
}

// Each word but "|" takes one step. "C4 - . x" holds C4 for two steps, rests for one and plays A4
// on the fourth; "C4+E4" starts two notes at once.
void Play(Recipe& recipe, const Voice& voice, double step, Words score) {
    // Notes from this index on are sounding. A rest moves it to the end so that nothing is
    // lengthened, and so does a new note, just before it is added.
    size_t held = recipe.notes.size();
    for (const std::string& word : score) {
        if (word == "|")
            continue;
        if (word != "-")
            held = recipe.notes.size();
        if (word != "-" && word != ".") {
            // Swing delays odd steps, counted from 0: with a step of 0.1 and a swing of 0.3, step
            // 3 starts at 0.33 seconds.
            const double start = (step + (std::fmod(step, 2) == 1 ? recipe.swing : 0)) * recipe.step;
            for (const std::string& note : Split(word == "x" ? "A4" : word, '+'))
                recipe.notes.push_back({voice, start, 0, Frequency(note)});
        }
        for (size_t i = held; i < recipe.notes.size(); ++i)
            recipe.notes[i].length += recipe.step;
        ++step;
    }
}

void ReadLine(Recipe& recipe, Words words) {
    if (words.size() < 2)
        throw std::runtime_error("too few words");
    if (words[0] == "voice")
        return DefineVoice(recipe.voices[words[1]], words.subspan(2));
    if (!words[1].starts_with('@')) {
        recipe.*Named(RECIPE_SETTINGS, words[0]) = Number(words[1]);
        return;
    }
    // The same score is played once from each start in the list. A minus sign is dropped, so no
    // note can begin before the clip does.
    for (const std::string& start : Split(words[1].substr(1), ','))
        Play(recipe, Named(recipe.voices, words[0]), std::abs(Number(start)), words.subspan(2));
}

} // namespace

// Can be called for several files in turn, since voices and notes pile up. Blank lines and those
// starting with # are skipped but still counted for the line number in errors.
void Recipe::Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(file.string() + ": cannot be read");
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        std::istringstream text(line);
        const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
        try {
            if (!words.empty() && !words[0].starts_with('#'))
                ReadLine(*this, words);
        } catch (const std::exception& problem) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + problem.what());
        }
    }
}

} // namespace Bake
