#pragma once

#include "modes/unpuzzle/grid/MovePlanner.h"

/// The authoring tool for Escape levels.
namespace Vorn::Levels::Escape {

using namespace Unpuzzle;

/// The most moves that a level may allow beyond its solution.
constexpr int MOST_SPARE_MOVES = 5;

/// The first levels and those that teach a mechanic; the generator leaves them alone.
bool IsHandMade(int number);

/// How a board plays when it is solved as the planner solves it.
struct Grade {
    int cars = 0;
    int freeAtStart = 0;
    /// Cars that would slide at the start, which is seldom wise.
    int tempting = 0;
    int slides = 0;
    int presses = 0;
    int rounds = 0;

    int Moves() const { return cars + slides + presses; }
};

Grade GradeBoard(const CarPark& start, const Moves& solution);

/// Why a level should not ship; empty when it may.
std::vector<std::string> FindFaults(const LevelUnpuzzle& level);

/// The figures of a library of levels that its variety and its difficulty are judged by.
struct Survey {
    /// From here on the boards are full.
    static constexpr int FIRST_LATE_LEVEL = 101;

    int levels = 0;
    int shortestSide = 0;
    int longestSide = 0;
    int withParkingBlocks = 0;
    int withHiddenCars = 0;
    /// With a car linked to one.
    int withRotators = 0;
    /// Beyond the solution.
    int fewestSpareMoves = 0;
    int mostSpareMoves = 0;
    std::vector<int> lateCars;

    /// `solution` is the planner's, for the grid's first state.
    void Add(int number, const Grid& grid, const Moves& solution);
    /// The lower middle when the count is even.
    int LateMedianCars() const;
    std::string Describe() const;
};

/// The file's text, with a line for each row.
std::string WriteLevel(int number, const Grid& grid);

} // namespace Vorn::Levels::Escape
