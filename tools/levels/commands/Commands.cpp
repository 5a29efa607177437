/*
 * Holds what the level commands share: reading and writing files, and checking the working folder
 * and the arguments. Failures are thrown as runtime errors that name the path or word at fault.
 */
#include "levels/commands/Commands.h"

#include "zoomjam/grid/CellCode.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

namespace Vorn::Levels {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteIfChanged(const fs::path& path, const std::string& text) {
    if (fs::exists(path) && ReadFile(path) == text)
        return;
    fs::create_directories(path.parent_path());
    // Flushed within the condition, so that a write that fails only when the buffer is emptied, as
    // on a full disk, is noticed too.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

void RequireProjectRoot() {
    if (!fs::is_directory("assets"))
        throw std::runtime_error("there is no assets folder here");
}

// A word that is no number becomes 0 and so fails the same test as "0".
int ToCount(std::string_view word) {
    const int value = Zoomjam::ParseWholeNumber(word).value_or(0);
    if (value < 1)
        throw std::runtime_error(fmt::format("{} is not a positive number", word));
    return value;
}

} // namespace Vorn::Levels
