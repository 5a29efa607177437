/*
 * Generates, checks and solves the escape levels, which are JSON files under assets/resources
 * numbered from 1. Generating writes boards from their numbers, while checking and solving read
 * the files back, so they see what is on disk, hand-made levels included.
 */
#include "levels/commands/Commands.h"

#include "levels/escape/EscapeGenerator.h"
#include "levels/escape/EscapeLibrary.h"
#include "modes/unpuzzle/UnpuzzleGroup.h"
#include "zoomjam/grid/GridGeometry.h"

#include <fmt/format.h>

namespace Vorn::Levels {
namespace {

namespace fs = std::filesystem;

constexpr int ESCAPE_FILES = Unpuzzle::UnpuzzleGroup::LEVEL_MAX_FROM_JSON;

fs::path EscapePath(int number) {
    return fs::path("assets/resources") / (Unpuzzle::GetLevelPath(number) + ".json");
}

Unpuzzle::LevelUnpuzzle ReadEscapeLevel(int number) {
    return Unpuzzle::ReadLevel(ReadFile(EscapePath(number)), EscapePath(number).string());
}

// Hand-made levels are skipped and so never overwritten. Files whose text would stay the same are
// not touched.
bool GenerateEscape() {
    RequireProjectRoot();
    for (int number = 1; number <= ESCAPE_FILES; ++number)
        if (!Escape::IsHandMade(number))
            WriteIfChanged(EscapePath(number), Escape::WriteLevel(number, Escape::GenerateGrid(number)));
    return true;
}

// Goes on after a faulty level, so that one run lists them all. The verdict is true only when none
// was found.
bool CheckEscape() {
    int faulty = 0;
    Escape::Survey survey;
    for (int number = 1; number <= ESCAPE_FILES; ++number) {
        const Unpuzzle::LevelUnpuzzle level = ReadEscapeLevel(number);
        // Must come before the planning below, which takes the first grid and a solution for
        // granted. Faulty levels also stay out of the survey.
        if (const std::vector<std::string> faults = Escape::FindFaults(level); !faults.empty()) {
            fmt::print("{}: {}\n", EscapePath(number).string(), fmt::join(faults, "; "));
            ++faulty;
            continue;
        }
        const Unpuzzle::Grid& grid = level.Grids.front();
        const Unpuzzle::CarPark park(grid);
        const Unpuzzle::Moves solution = PlanMoves(park).value();
        const Escape::Grade grade = Escape::GradeBoard(park, solution);
        survey.Add(number, grid, solution);
        fmt::print("{:3} {} x {}, {:2} cars, {} free at the start, {} slides, {} presses, {:2} rounds, limit {}\n",
                   number, grid.Width, grid.Height, grade.cars, grade.freeAtStart, grade.slides, grade.presses,
                   grade.rounds, grid.MovesLimit);
    }
    fmt::print("{} faulty; the sound ones: {}\n", faulty, survey.Describe());
    return faulty == 0;
}

bool SolveEscape(int number) {
    // Indexed by the kind of a move, so the order here must follow the values of that enum.
    constexpr const char* KINDS[] = {"leaves", "slides", "turns"};
    const auto moves = PlanMoves(Unpuzzle::CarPark(ReadEscapeLevel(number).Grids.front()));
    if (!moves)
        throw std::runtime_error("it cannot be won");
    for (const Unpuzzle::Move& move : *moves)
        fmt::print("{} {}\n", Zoomjam::DescribeCell(move.cell), KINDS[move.kind]);
    return true;
}

} // namespace

// Nothing means that the words fit no command here, which differs from false, the verdict of a
// check that found faults. "solve" without a number gives nothing, while "solve 0" throws in
// ToCount.
std::optional<bool> RunEscapeCommand(Words words) {
    if (words.size() == 1 && words[0] == "generate")
        return GenerateEscape();
    if (words.size() == 1 && words[0] == "check")
        return CheckEscape();
    if (words.size() == 2 && words[0] == "solve")
        return SolveEscape(ToCount(words[1]));
    return std::nullopt;
}

} // namespace Vorn::Levels
