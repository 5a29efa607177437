#pragma once

#include "zoomjam/grid/BoardPlan.h"

namespace Vorn::Zoomjam {

/// A board between two moves. Each list runs parallel to the BoardPlan's list of that kind.
struct BoardState {
    /// The board as it is built.
    explicit BoardState(const BoardPlan& board);

    std::vector<bool> isVehicleOut;
    std::vector<bool> isVehicleBlind;
    std::vector<bool> isObstacleOut;
    std::vector<bool> isBarrierOpen;
    std::vector<bool> isBarrierOut;
};

/// The rules of the road board with time left out: each vehicle is gone before the next one starts, and whatever runs
/// on a clock (pedestrians, timed barriers, trains) can be waited for. Vehicles are indices into BoardPlan::vehicles.
/// The board must outlive it.
class BoardRules {
public:
    /// What lies on one vehicle's path, each in the order in which it is met.
    struct Way {
        std::vector<int> vehicles;
        std::vector<int> obstacles;
        std::vector<int> barriers;
    };

    explicit BoardRules(const BoardPlan& board);

    const BoardPlan& Board() const { return m_Board; }
    int VehicleCount() const { return static_cast<int>(m_Ways.size()); }
    const Way& WayOf(int vehicle) const { return m_Ways[vehicle]; }

    /// Whether the player's moves, rather than a clock, switch the barriers.
    bool HasMoveBarriers() const;

    /// The vehicle is parked and uncovered, and nothing it would crash into stands in its way; barriers do not count.
    bool IsFree(const BoardState& state, int vehicle) const;

    /// It is free, and every move-switched barrier will be open when it gets there.
    bool CanLeave(const BoardState& state, int vehicle) const;

    /// Drives it off: a bulldozer takes its obstacles along, neighbours are uncovered and the barriers switch.
    void Leave(BoardState& state, int vehicle) const;

    /// Every vehicle is out or, in a rescue level, one is and the rescue vehicle has a route.
    bool IsWon(const BoardState& state) const;

private:
    bool HasRescueRoute(const BoardState& state) const;

    const BoardPlan& m_Board;
    std::vector<Way> m_Ways;
    std::vector<std::vector<int>> m_Neighbours;
};

} // namespace Vorn::Zoomjam
