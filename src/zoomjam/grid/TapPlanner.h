#pragma once

#include "zoomjam/grid/BoardRules.h"

namespace Vorn::Zoomjam {

/// Indices into BoardPlan::vehicles, in the order in which to tap them.
using Taps = std::vector<int>;

/// An order of taps that wins from `state`, or nothing when there is none. Vehicles parked on a railway leave as early
/// as they can, the most urgent train's first; a rescue level's order holds no tap that could be left out.
///
/// Without move-switched barriers a move never spoils anything, so the answer is exact. With them this is a search,
/// which gives up after a fixed number of positions: far more than a level that people can solve has.
std::optional<Taps> PlanTaps(const BoardRules& rules, const BoardState& state);

/// The same from the start of the level.
std::optional<Taps> PlanTaps(const BoardPlan& board);

} // namespace Vorn::Zoomjam
