/*
 * Plays the board as pure logic, without moving objects. The constructor works out once which
 * objects each vehicle crosses and which vehicles stand beside it; the other methods combine these
 * lists with a BoardState that the caller owns. A caller asks CanLeave, applies Leave to the state
 * and then asks IsWon; Leave itself checks nothing.
 */
#include "zoomjam/grid/BoardRules.h"

#include "zoomjam/grid/GridGeometry.h"
#include "zoomjam/grid/Pathfinding.h"

#include <algorithm>

namespace Vorn::Zoomjam {
namespace {

/// The objects other than `self` that cover one of `cells`, in the order of those cells.
template <typename Plan>
std::vector<int> FindObjectsOn(const Cells& cells, const std::vector<Plan>& objects, const ObjectPlan& self) {
    // The order of the cells carries over to the result, and CanLeave relies on it to know which
    // barrier comes first. An object is told from self by address, so self must be the element in
    // the vector, not a copy.
    std::vector<int> found;
    for (Cell cell : cells)
        for (int i = 0; i < std::ssize(objects); ++i)
            if (&objects[i] != &self && ContainsCell(objects[i].listGridOverlap, cell) && !std::ranges::count(found, i))
                found.push_back(i);
    return found;
}

bool AreAllOut(const std::vector<int>& objects, const std::vector<bool>& isOut) {
    return std::ranges::all_of(objects, [&](int object) { return isOut[object]; });
}

} // namespace

// Vehicles, obstacles and barriers all start as not out.
BoardState::BoardState(const BoardPlan& board)
    : isVehicleOut(board.vehicles.size()), isObstacleOut(board.obstacles.size()), isBarrierOut(board.barriers.size()) {
    for (const VehiclePlan& vehicle : board.vehicles)
        isVehicleBlind.push_back(vehicle.isHaveBlindBox);
    for (const BarrierPlan& barrier : board.barriers)
        isBarrierOpen.push_back(barrier.isOpen);
}

BoardRules::BoardRules(const BoardPlan& board) : m_Board(board) {
    for (const VehiclePlan& vehicle : board.vehicles) {
        const Cells crossed = GetCrossedCells(vehicle.path);
        m_Ways.push_back({FindObjectsOn(crossed, board.vehicles, vehicle),
                          FindObjectsOn(crossed, board.obstacles, vehicle),
                          FindObjectsOn(crossed, board.barriers, vehicle)});
        m_Neighbours.push_back(FindObjectsOn(GetAdjacentGrids(vehicle.listGridOverlap, 1), board.vehicles, vehicle));
    }
}

bool BoardRules::HasMoveBarriers() const {
    return m_Board.rules.elements.Contains(ZoomjamElement::Barrier) && !m_Board.barriers.empty();
}

bool BoardRules::IsFree(const BoardState& state, int vehicle) const {
    const Way& way = m_Ways[vehicle];
    // A bulldozer ignores obstacles in its way but still waits for vehicles.
    return !state.isVehicleOut[vehicle] && !state.isVehicleBlind[vehicle] &&
           AreAllOut(way.vehicles, state.isVehicleOut) &&
           (m_Board.vehicles[vehicle].IsBulldozer() || AreAllOut(way.obstacles, state.isObstacleOut));
}

bool BoardRules::CanLeave(const BoardState& state, int vehicle) const {
    if (!IsFree(state, vehicle))
        return false;
    if (!HasMoveBarriers())
        return true;
    // All barriers switch as the vehicle clears its first one, so those further on must be closed now.
    bool mustBeOpen = true;
    for (int barrier : m_Ways[vehicle].barriers) {
        // A barrier that is out does not count as the first one, so the next barrier takes over
        // the need to be open.
        if (state.isBarrierOut[barrier])
            continue;
        // With three barriers on the way, the vehicle can leave on open, closed, closed, but not
        // on open, open, closed.
        if (state.isBarrierOpen[barrier] != mustBeOpen)
            return false;
        mustBeOpen = false;
    }
    return true;
}

void BoardRules::Leave(BoardState& state, int vehicle) const {
    state.isVehicleOut[vehicle] = true;
    // Matters for bulldozers: for other vehicles IsFree has already required these obstacles to be
    // out.
    for (int obstacle : m_Ways[vehicle].obstacles)
        state.isObstacleOut[obstacle] = true;
    for (int neighbour : m_Neighbours[vehicle])
        state.isVehicleBlind[neighbour] = false;
    // Flips every barrier on the board, even when this vehicle crosses none.
    if (HasMoveBarriers())
        state.isBarrierOpen.flip();
}

bool BoardRules::IsWon(const BoardState& state) const {
    const auto countOut = std::count(state.isVehicleOut.begin(), state.isVehicleOut.end(), true);
    // A rescue level needs one vehicle out and a free route, not an empty board; without the first
    // condition it could be won before a move.
    return m_Board.rescue ? countOut > 0 && HasRescueRoute(state) : countOut == VehicleCount();
}

// Call only when the board has a rescue. Only vehicles still on the board block the route;
// obstacles and barriers are not passed on. The search starts one cell ahead of the rescue
// vehicle, and an empty route counts as none.
bool BoardRules::HasRescueRoute(const BoardState& state) const {
    Cells occupied;
    for (int i = 0; i < VehicleCount(); ++i)
        if (!state.isVehicleOut[i])
            std::ranges::copy(m_Board.vehicles[i].listGridOverlap, std::back_inserter(occupied));
    const RescuePlan& rescue = *m_Board.rescue;
    const Cell ahead = rescue.gridPos + GetVectorObjectDirection(rescue.objDirection);
    const std::optional<Cells> route = Pathfinding(m_Board.roads).FindPath(ahead, rescue.endGridPos, occupied);
    return route && !route->empty();
}

} // namespace Vorn::Zoomjam
