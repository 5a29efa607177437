/*
 * Works out how a rotator swings its linked cars round the grid, as plain arithmetic on cells with
 * no state kept. ChooseTurn settles how many links allow a turn, and FindFittingTurn tries the
 * angles in the order given, testing where TurnCell puts each car.
 */
#include "modes/unpuzzle/grid/GridRules.h"

#include <algorithm>

namespace Vorn::Unpuzzle {

Vec2i GetHeading(ObjectType car) {
    switch (car) {
    case ObjectType::Up: return {0, 1};
    case ObjectType::Down: return {0, -1};
    case ObjectType::Right: return {1, 0};
    case ObjectType::Left: return {-1, 0};
    default: return {0, 0};
    }
}

// Rows count downwards, so clockwise takes offset (1, 0), right of the centre, to (0, 1), below
// it.
GridPos TurnCell(GridPos cell, GridPos centre, int angle) {
    const GridPos offset = cell - centre;
    switch (angle) {
    case 90: return centre + GridPos(-offset.y, offset.x);
    case 180: return centre - offset;
    case 270: return centre + GridPos(offset.y, -offset.x);
    default: return cell;
    }
}

Turn FindFittingTurn(GridPos rotator, std::span<const GridPos> linked, const CellTest& isRoad,
                     std::span<const int> angles) {
    Turn refused;
    for (int angle : angles) {
        // All linked cars turn together, so a target that another linked car now holds counts as
        // free.
        const auto blocked = std::ranges::find_if(linked, [&](GridPos cell) {
            const GridPos target = TurnCell(cell, rotator, angle);
            return !isRoad(target) && std::ranges::count(linked, target) == 0;
        });
        if (blocked == linked.end())
            return {angle, {}};
        // Only the first angle that is refused sets this; later refusals leave it alone.
        if (!refused.blockedAt)
            refused.blockedAt = TurnCell(*blocked, rotator, angle);
    }
    return refused;
}

Turn ChooseTurn(GridPos rotator, std::span<const GridPos> linked, const CellTest& isRoad) {
    if (linked.empty() || std::ssize(linked) > MOST_LINKS)
        return {};
    return std::ssize(linked) == MOST_LINKS ? Turn{90, {}} : FindFittingTurn(rotator, linked, isRoad, POSSIBLE_ANGLES);
}

} // namespace Vorn::Unpuzzle
