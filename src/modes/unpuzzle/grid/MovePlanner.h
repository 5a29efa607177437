#pragma once

#include "modes/unpuzzle/grid/CarPark.h"

namespace Vorn::Unpuzzle {

struct Move {
    enum Kind { Leave, Slide, Press };

    Kind kind;
    /// The car or rotator that is tapped, by its cell at that moment.
    GridPos cell;
    /// How many rounds come before it, when all the cars that are free leave in one round.
    int round = 0;
};

using Moves = std::vector<Move>;

/// Moves that clear the board, or nothing when `patience` states did not lead to any.
///
/// Every car that can leave does so at once, and only the slides and presses between are searched, fewest first. That
/// keeps the search small, and it is nearly always safe; it misses the boards on which a free car must stay as
/// another's backstop or to change a rotator's angle.
std::optional<Moves> PlanMoves(const CarPark& start, int patience = 200000);

} // namespace Vorn::Unpuzzle
