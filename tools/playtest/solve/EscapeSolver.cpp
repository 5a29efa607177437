/*
 * Clears an Unpuzzle board by planning all the moves at once and then tapping them one by one. The
 * board is copied into the planner's grid only when the cars have settled, and they must settle
 * again after each tap, because the plan names cells and not cars.
 */
#include "core/flow/GamePlayGroup.h"
#include "modes/unpuzzle/UnpuzzleGroup.h"
#include "modes/unpuzzle/grid/MovePlanner.h"
#include "modes/unpuzzle/objects/Car.h"
#include "modes/unpuzzle/objects/Rotator.h"
#include "playtest/solve/Solver.h"

#include <algorithm>

namespace Playtest {
namespace {

using namespace Vorn;
using namespace Vorn::Unpuzzle;

/// The board as it stands now.
Grid ReadBoard(const UnpuzzleLevel& level) {
    if (level.dictEmptyRoads.empty())
        throw Failure("there is no board");
    // The map is ordered, so its last key is the far corner: (5, 7) makes a board of 6 by 8. The
    // index runs along the rows, so (2, 3) becomes 2 + 3 * 6 = 20.
    const GridPos size = level.dictEmptyRoads.rbegin()->first + 1;
    const auto indexOf = [&](const UnpuzzleObject* object) { return object->gridPos.x + object->gridPos.y * size.x; };
    Grid grid{size.x, size.y, level.numberOfMoves, std::vector(size.x * size.y, 0), std::vector(size.x * size.y, 0),
              {}};
    for (const auto& [cell, object] : level.dictObjects)
        grid.Cells[indexOf(object)] = static_cast<int>(object->objectType);
    for (const Car* car : level.listCars)
        if (car->isHidden && car->IsOnCell())
            grid.Numbers[indexOf(car)] = car->carInfo->hiddenCount;
    for (const Rotator* rotator : level.listRotators) {
        grid.Connections.push_back({indexOf(rotator), {}});
        std::ranges::transform(rotator->listCarsConnect, std::back_inserter(grid.Connections.back().Connects), indexOf);
    }
    return grid;
}

/// A car that has reached the road round the car park is in nobody's way.
bool IsSettled(const Car* car) {
    // A car on its way out counts at once; any other must stand on a cell and be neither backing
    // up nor turning.
    return car->isGetOut || car->isMovingOut || (car->IsOnCell() && !car->isMovingBack && !car->isRotating);
}

void SolveEscape(Driver& driver) {
    const UnpuzzleLevel& level = GameAccess::GetUnpuzzleLevel();
    const auto settle = [&] {
        PlayUntil(
            driver, [&] { return std::ranges::all_of(level.listCars, IsSettled); }, "the cars to settle");
    };
    settle();
    const std::optional<Moves> moves = PlanMoves(CarPark(ReadBoard(level)));
    if (!moves || std::ssize(*moves) > level.numberOfMoves)
        throw Failure("the board cannot be cleared in {} moves", level.numberOfMoves);

    for (const Move& move : *moves) {
        const int movesBefore = level.numberOfMoves;
        // Looked up move by move, as earlier moves change what stands on a cell.
        const Node& node = level.dictObjects.at(move.cell)->GetNode();
        WaitForTheBoard(driver);
        driver.Tap(node);
        // A tap that was taken costs exactly one move, say from 12 to 11. Any other count means
        // that the plan and the board no longer agree.
        if (level.numberOfMoves != movesBefore - 1)
            throw Failure("{} did not take its tap", node.Name());
        settle();
    }
}

const BoardSolver ESCAPE(GamePlayType::Unpuzzle, SolveEscape);

} // namespace
} // namespace Playtest
