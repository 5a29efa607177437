#pragma once

#include "engine/base/Math.h"
#include "modes/unpuzzle/grid/LevelUnpuzzle.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

namespace Vorn::Unpuzzle {

/// A column from the left and a row from the top.
using GridPos = Vec2i;

struct ReadingOrder {
    bool operator()(GridPos a, GridPos b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};

inline bool IsCar(ObjectType type) {
    return type >= ObjectType::Up && type <= ObjectType::Left;
}

/// The way a car faces, with y up the screen; zero for anything else.
Vec2i GetHeading(ObjectType car);

/// From a cell to the next along a heading. Rows count downwards.
inline GridPos GetStep(Vec2i heading) {
    return {heading.x, -heading.y};
}

/// Where a clockwise turn about `centre` takes a cell. Any angle but 90, 180 and 270 leaves it in place.
GridPos TurnCell(GridPos cell, GridPos centre, int angle);

inline constexpr std::array<int, 3> POSSIBLE_ANGLES{90, 180, 270};

struct Turn {
    /// 0 when none fits.
    int angle = 0;
    /// When none fits, the first cell that was found to be in the way.
    std::optional<GridPos> blockedAt;
};

using CellTest = std::function<bool(GridPos)>;

/// The first of the angles that lands every linked car on road, or on a cell that one of them leaves.
Turn FindFittingTurn(GridPos rotator, std::span<const GridPos> linked, const CellTest& isRoad,
                     std::span<const int> angles);

/// What a press does. Four cars make a quarter turn untested; none, or more than four, make no turn.
Turn ChooseTurn(GridPos rotator, std::span<const GridPos> linked, const CellTest& isRoad);

} // namespace Vorn::Unpuzzle
