/*
 * Derives the mechanics from the decoded objects alone, by testing each row of a fixed table once
 * and keeping those that hold. The order of the rows is therefore the order of the result, and no
 * mechanic appears twice. A board with a "TL" barrier and a vehicle that moves "ZL" gives
 * TimedBarrier, then Zigzag.
 */
#include "zoomjam/grid/BoardMechanics.h"

#include <algorithm>

namespace Vorn::Zoomjam {

std::vector<Mechanic> BoardMechanics(const BoardPlan& board) {
    const auto anyVehicle = [&](auto&& test) { return std::ranges::any_of(board.vehicles, test); };
    const auto anyBarrier = [&](std::string_view type) {
        return std::ranges::any_of(board.barriers, [type](const BarrierPlan& b) { return b.objectType == type; });
    };
    const auto moves = [](std::string_view left, std::string_view right) {
        return [=](const VehiclePlan& v) { return v.moveDirection == left || v.moveDirection == right; };
    };
    // A new row must go where its mechanic stands in the enum. Roadworks has two signs: a
    // bulldozer shows it even on a board without obstacles.
    const std::pair<Mechanic, bool> found[] = {
        {Mechanic::Pedestrian, !board.pedestrians.empty()},
        {Mechanic::TimedBarrier, anyBarrier("TL")},
        {Mechanic::SwitchingBarrier, anyBarrier("BR")},
        {Mechanic::BlindBox, anyVehicle(&VehiclePlan::isHaveBlindBox)},
        {Mechanic::TimerBox, anyVehicle(&VehiclePlan::isHaveTimeBox)},
        {Mechanic::Train, !board.trains.empty()},
        {Mechanic::Rescue, board.rescue.has_value()},
        {Mechanic::Roadworks, !board.obstacles.empty() || anyVehicle(&VehiclePlan::IsBulldozer)},
        {Mechanic::UTurn, anyVehicle(moves("UL", "UR"))},
        {Mechanic::Zigzag, anyVehicle(moves("ZL", "ZR"))},
    };
    std::vector<Mechanic> mechanics;
    for (const auto& [mechanic, isOnBoard] : found)
        if (isOnBoard)
            mechanics.push_back(mechanic);
    return mechanics;
}

} // namespace Vorn::Zoomjam
