/*
 * Chooses a baker from the first argument and hands it the remaining ones as paths. Wrong
 * arguments print the usage and exceptions print their message; both end with exit code 1.
 */
#include "AtlasBaker.h"
#include "FontBaker.h"

#include <fmt/core.h>

#include <vector>

namespace {

constexpr const char* USAGE = R"(usage: bake atlas OUTPUT_FOLDER CACHE_FOLDER ART_FOLDER...
       bake font OUTPUT_FOLDER FONT_FILE
)";

/// False when the arguments fit no command.
bool Run(std::string_view command, std::span<const std::filesystem::path> paths) {
    if (command == "atlas" && paths.size() >= 3)
        Bake::BakeAtlas(paths.subspan(2), paths[0], paths[1]);
    else if (command == "font" && paths.size() == 2)
        Bake::BakeFont(paths[1], paths[0]);
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Checking argc first keeps argv + 2 from passing the end of the arguments.
        if (argc >= 2 && Run(argv[1], std::vector<std::filesystem::path>(argv + 2, argv + argc)))
            return 0;
        fmt::print(stderr, "{}", USAGE);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
    }
    return 1;
}
