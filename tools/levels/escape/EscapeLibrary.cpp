/*
 * Judges, measures and writes out Escape levels. FindFaults goes from cheap checks to costly ones:
 * broken rules, then the turns of linked cars, and only then the planner, whose solution gives the
 * spare moves. GradeBoard and Survey do not plan; they take a solution from the caller and turn it
 * into figures for one board or for a whole library. WriteLevel produces the JSON text of a level
 * with a single grid.
 */
#include "levels/escape/EscapeLibrary.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vorn::Levels::Escape {
namespace {

// Includes 6, 8, 13 and 17, the lesson numbers in EscapeGenerator.cpp, which brings in each
// mechanic only after its lesson.
constexpr int HAND_MADE[] = {1, 2, 3, 6, 8, 13, 17};

// Adds at most one fault, since the first one found ends the search.
void FindTurnFaults(const Grid& grid, const Connection& connection, std::vector<std::string>& faults) {
    const auto cellOf = [&](int index) { return GridPos(index % grid.Width, index / grid.Width); };
    for (int link : connection.Connects) {
        for (int angle : POSSIBLE_ANGLES) {
            const GridPos target = TurnCell(cellOf(link), cellOf(connection.Index), angle);
            const int index = target.x + target.y * grid.Width;
            // The bounds come first, because off the board the index would point at another row or
            // outside the cells.
            if (target != glm::clamp(target, {0, 0}, {grid.Width - 1, grid.Height - 1}) || grid.Cells[index] == 0)
                return faults.push_back("a linked car can be turned to a cell that holds nothing");
            // With four links each target must be a linked cell too. On a board 5 wide with links
            // 7, 13, 17 and 6 around cell 12, a turn that takes 7 to 11 is a fault, as 11 is not
            // linked.
            if (std::ssize(connection.Connects) == MOST_LINKS && std::ranges::count(connection.Connects, index) == 0)
                return faults.push_back("four linked cars do not turn onto each other");
        }
    }
}

// The width must be positive and divide the number of cells, or the last subspan would run past
// the end. Six cells of width 3 make two rows.
std::string WriteRows(std::span<const int> cells, int width) {
    std::vector<std::string> rows;
    for (size_t start = 0; start < cells.size(); start += width)
        rows.push_back(fmt::format("      {}", fmt::join(cells.subspan(start, width), ", ")));
    return fmt::format("[\n{}\n    ]", fmt::join(rows, ",\n"));
}

} // namespace

bool IsHandMade(int number) {
    return std::ranges::count(HAND_MADE, number) > 0;
}

// The solution must be in playing order: rounds count from 0, so the last move's round plus one is
// their number.
Grade GradeBoard(const CarPark& start, const Moves& solution) {
    Grade grade{.cars = int(start.Cars().size()),
                .slides = int(std::ranges::count(solution, Move::Slide, &Move::kind)),
                .presses = int(std::ranges::count(solution, Move::Press, &Move::kind)),
                .rounds = solution.empty() ? 0 : solution.back().round + 1};
    for (int car = 0; car < grade.cars; ++car) {
        grade.freeAtStart += start.Foresee(car) == CarPark::Outcome::Leave;
        grade.tempting += start.Foresee(car) == CarPark::Outcome::Slide;
    }
    return grade;
}

// Later checks run only while no fault is known, so a level with several kinds of fault shows just
// the earliest kind. A solution without moves counts as one that cannot be won.
std::vector<std::string> FindFaults(const LevelUnpuzzle& level) {
    std::vector<std::string> faults = FindBrokenRules(level);
    const Grid& grid = level.Grids.front();
    for (const Connection& connection : grid.Connections)
        if (faults.empty())
            FindTurnFaults(grid, connection, faults);
    if (!faults.empty())
        return faults;

    const std::optional<Moves> solution = PlanMoves(CarPark(grid));
    if (!solution || solution->empty())
        return {"it cannot be won"};
    // ssize keeps the subtraction signed, so a limit below the solution comes out negative. For 14
    // moves, limits from 14 to 19 pass and 20 does not.
    if (const auto spare = grid.MovesLimit - std::ssize(*solution); spare < 0 || spare > MOST_SPARE_MOVES)
        return {fmt::format("it allows {} moves and takes {}", grid.MovesLimit, solution->size())};
    return {};
}

void Survey::Add(int number, const Grid& grid, const Moves& solution) {
    const auto [shortSide, longSide] = std::minmax(grid.Width, grid.Height);
    const int spare = grid.MovesLimit - int(solution.size());
    // The first level sets the minimums outright; compared with their initial 0 they would never
    // rise. The most spare moves need it too, as the difference can be negative.
    const bool isFirst = levels++ == 0;
    shortestSide = isFirst ? shortSide : std::min(shortestSide, shortSide);
    longestSide = std::max(longestSide, longSide);
    fewestSpareMoves = isFirst ? spare : std::min(fewestSpareMoves, spare);
    mostSpareMoves = isFirst ? spare : std::max(mostSpareMoves, spare);
    withParkingBlocks += std::ranges::count(grid.Cells, int(ObjectType::ParkingBlock)) > 0;
    withHiddenCars += std::ranges::any_of(grid.Numbers, [](int number) { return number > 0; });
    withRotators +=
        std::ranges::any_of(grid.Connections, [](const Connection& link) { return !link.Connects.empty(); });
    if (number >= FIRST_LATE_LEVEL)
        lateCars.push_back(int(CarPark(grid).Cars().size()));
}

int Survey::LateMedianCars() const {
    // A copy, since nth_element reorders and lateCars must stay as it is in a const method.
    std::vector<int> cars = lateCars;
    if (cars.empty())
        return 0;
    // For 10, 12, 14 and 20 the index is 3 / 2 = 1, which gives 12. The early return above keeps
    // size() - 1 from wrapping around.
    const auto middle = cars.begin() + (cars.size() - 1) / 2;
    std::ranges::nth_element(cars, middle);
    return *middle;
}

std::string Survey::Describe() const {
    return fmt::format(
        "{} levels, sides {} to {}; parking blocks in {}, hidden cars in {}, rotators in {}; a median of "
        "{} cars from level {}; {} to {} moves to spare",
        levels, shortestSide, longestSide, withParkingBlocks, withHiddenCars, withRotators, LateMedianCars(),
        FIRST_LATE_LEVEL, fewestSpareMoves, mostSpareMoves);
}

std::string WriteLevel(int number, const Grid& grid) {
    std::vector<std::string> connections;
    for (const Connection& connection : grid.Connections)
        connections.push_back(fmt::format(R"({{"Index": {}, "Connects": [{}]}})", connection.Index,
                                          fmt::join(connection.Connects, ", ")));
    // Doubled braces are fmt's escape for a single one. Without connections the join is empty and
    // leaves `[]`.
    return fmt::format(R"({{
  "Name": "{}",
  "LayerCount": 1,
  "Grids": [{{
    "Width": {}, "Height": {}, "MovesLimit": {},
    "Cells": {},
    "Numbers": {},
    "Connections": [{}]
  }}]
}}
)",
                       number, grid.Width, grid.Height, grid.MovesLimit, WriteRows(grid.Cells, grid.Width),
                       WriteRows(grid.Numbers, grid.Width), fmt::join(connections, ", "));
}

} // namespace Vorn::Levels::Escape
