#pragma once

#include "levels/generator/Fixtures.h"

#include <bitset>

namespace Vorn::Levels {

/// Cells of a draft, by LevelDraft::IndexOf.
using CellSet = std::bitset<192>;

/// One way to park one vehicle.
struct Parking {
    char type = 'C';
    Cell front{};
    Cell direction{};
    /// An index into MOVE_CODES.
    int move = 0;

    CellSet body;
    /// The cells it drives over, and the first few of them, where a blocker is seen at a glance.
    CellSet path;
    CellSet nearPath;
    /// The cells just ahead and just behind, where they are road on the board.
    CellSet ends;
    /// A bit for each of the fixtures' gates that it drives through.
    unsigned gates = 0;
    /// How natural it looks; higher is better.
    int tidiness = 0;
};

/// Every way to park a car or truck that drives off the board by a path which is fair to the player.
std::vector<Parking> ListParkings(const LevelDraft& draft, const RoadMap& roads, const Fixtures& fixtures,
                                  const Recipe& recipe);

} // namespace Vorn::Levels
