#pragma once

#include "engine/base/Math.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace Vorn::Zoomjam {

/// A square of the board, or a step between squares: x grows to the right and y upwards.
using Cell = Engine::Vec2i;
using Cells = std::vector<Cell>;

inline const Cell STEP_RIGHT{1, 0};
inline const Cell STEP_LEFT{-1, 0};
inline const Cell STEP_UP{0, 1};
inline const Cell STEP_DOWN{0, -1};

/// The four steps in the order in which every search tries them.
inline const std::array<Cell, 4> LIST_DIRECTION{STEP_RIGHT, STEP_LEFT, STEP_UP, STEP_DOWN};

/// A level file that cannot be made into a board.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Vorn::Zoomjam
