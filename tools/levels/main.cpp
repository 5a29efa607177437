/*
 * Passes the command line to the road or Escape commands and turns their answer into an exit code.
 * main splits off the first word and catches what a command throws; Run picks the family and
 * prints the usage when no command fits.
 */
#include "levels/commands/Commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Vorn::Levels {
namespace {

constexpr std::string_view USAGE = R"(Run from the project's root.
  levels generate [FOLDER]     write every file that is not hand-made, then the derived lists
  levels lists                 write the derived lists into assets/config
  levels check [FILE...]       list the faults of these files, or of the whole library
  levels solve FILE            grade a file and print the taps that win it, for each way it is loaded
  levels curve FOLDER          print the difficulty of a folder's files
  levels make SEED VEHICLES DEPTH [EXTRA...]
                               print a new level; each EXTRA adds one of: pedestrian, timed-barrier, move-barrier,
                               obstacle, train, blind-box, countdown, ambulance, fire-truck
  levels escape generate       write every Escape file that is not hand-made
  levels escape check          grade every Escape file and list its faults
  levels escape solve NUMBER   print the taps that win an Escape file
)";

bool Run(std::string_view command, Words words) {
    // No value means that the words fit no command; false is a command's own bad verdict, which
    // must not bring up the usage.
    const std::optional<bool> verdict = command == "escape" ? RunEscapeCommand(words) : RunRoadCommand(command, words);
    if (!verdict)
        fmt::print(stderr, "{}", USAGE);
    return verdict.value_or(false);
}

} // namespace
} // namespace Vorn::Levels

int main(int argc, char** argv) {
    // The min keeps the range valid when there is no command word: with argc 1 it is empty.
    const std::vector<std::string_view> words(argv + std::min(argc, 2), argv + argc);
    try {
        return Vorn::Levels::Run(argc > 1 ? argv[1] : "", words) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "levels: {}\n", error.what());
        return 1;
    }
}
