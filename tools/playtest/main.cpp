/*
 * Reads the command line, starts the game through a Driver, runs one script on it and quits. A
 * fault anywhere on the way arrives in main as an exception and becomes a message and an exit
 * code.
 */
#include "playtest/Script.h"

#include <fstream>
#include <iostream>

using namespace Playtest;

namespace {

struct Options {
    Engine::ScriptedSettings settings;
    bool drawsEveryFrame = false;
    std::string script;
};

void ReadSize(const std::string& text, Engine::ScriptedSettings& settings) {
    constexpr int LARGEST = 8192;
    char extra = 0;
    // The %c catches anything after the size: "540x960" fills two fields, "540x960p" three, and
    // only two will do. Five digits at most are read for a side, so the number cannot overflow;
    // "100000x5" stops at its sixth digit and is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &settings.width, &settings.height, &extra) != 2 ||
        std::min(settings.width, settings.height) < 1 || std::max(settings.width, settings.height) > LARGEST)
        throw Failure("\"{}\" is not a size such as 540x960", text);
}

std::optional<Options> ReadOptions(const std::vector<std::string>& words) {
    Options options;
    for (size_t i = 0; i < words.size(); ++i) {
        // An option that needs a value but comes last matches none of its branches and ends in the
        // usage text. So does a second script name. A lone "-" does not start with "--" and is
        // taken as the script.
        const bool isLast = i + 1 == words.size();
        if (words[i] == "--editor")
            options.settings.isEditor = true;
        else if (words[i] == "--draw")
            options.drawsEveryFrame = true;
        else if (words[i] == "--size" && !isLast)
            ReadSize(words[++i], options.settings);
        else if (words[i] == "--data" && !isLast)
            options.settings.dataFolder = words[++i];
        else if (words[i] == "--seed" && !isLast)
            options.settings.seed = Arguments(words[++i]).Integer();
        else if (!words[i].starts_with("--") && options.script.empty())
            options.script = words[i];
        else
            return std::nullopt;
    }
    return options.script.empty() ? std::nullopt : std::optional(options);
}

void Play(const Options& options) {
    std::ifstream file;
    // Opened before the game starts, so that a wrong path fails at once. A directory is asked
    // about separately because opening one can succeed on Linux.
    if (options.script != "-") {
        file.open(options.script);
        if (!file || std::filesystem::is_directory(options.script))
            throw Failure("cannot read {}", options.script);
    }
    Driver driver(options.settings);
    driver.drawsEveryFrame = options.drawsEveryFrame;
    driver.Start();
    // The file stays closed only for "-", which means standard input.
    RunScript(driver, file.is_open() ? file : std::cin);
    driver.Quit();
}

} // namespace

int main(int count, char** words) {
    // Exit codes: 0 when the script ran through, 1 for a failure, 2 for a command line that could
    // not be used.
    try {
        if (const auto options = ReadOptions({words + 1, words + count})) {
            Play(*options);
            return 0;
        }
        std::cerr << "usage: playtest [--size 540x960] [--data DIR] [--seed N] [--editor] [--draw] SCRIPT\n"
                     "--draw rasterises every frame, as the window does, instead of only those that are shot.\n"
                     "SCRIPT is a file, or - for standard input, with one of these on each line:\n"
                  << CommandHelp();
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return 1;
    }
}
