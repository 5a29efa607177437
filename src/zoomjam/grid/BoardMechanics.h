#pragma once

#include "zoomjam/grid/BoardPlan.h"

namespace Vorn::Zoomjam {

/// The mechanics that a board's objects show, in the order of Mechanic. A mechanic that is on but has no object on
/// the board is not among them: the player meets only what is there.
std::vector<Mechanic> BoardMechanics(const BoardPlan& board);

} // namespace Vorn::Zoomjam
