#pragma once

#include <array>

namespace Vorn::Unpuzzle {

/// A car park for the grids whose longer side is at most `side` cells.
struct LotSize {
    int side;
    /// World units to a cell.
    float scale;

    /// In cells, from the centre to the middle of the road that runs round it.
    constexpr float RoadDistance() const { return side / 2.f + 0.7f; }
};

inline constexpr std::array<LotSize, 3> LOT_SIZES{{{3, 1}, {5, 0.8f}, {7, 0.65f}}};

} // namespace Vorn::Unpuzzle
