/*
 * Looks for reasons why a planned board should not ship and collects them as sentences. BoardCheck
 * runs its checks one after another over the same board, each adding to a shared list, and judges
 * times only once PlanTaps has found a solution. The overload for a file reads the text once,
 * plans a board for each way of loading it and merges the faults without repeats.
 */
#include "levels/library/LevelCheck.h"

#include "levels/library/LevelGrade.h"
#include "zoomjam/grid/GridGeometry.h"

#include <algorithm>

namespace Vorn::Levels {
namespace {

class BoardCheck {
public:
    // Only a reference is kept, so the board must outlive the check.
    explicit BoardCheck(const BoardPlan& board) : m_Board(board) {}

    // Meant to be called once per object, because the list of faults is moved out at the end.
    // Without a solution there are no taps to count, so the time checks give way to a single
    // fault.
    std::vector<std::string> Run(int timeCountdown) {
        CheckFraming();
        CheckParking();
        CheckGates();
        CheckObstacles();
        CheckRescue();
        if (const std::optional<Taps> taps = PlanTaps(m_Board))
            CheckTimes(*taps, timeCountdown);
        else
            m_Faults.push_back("it cannot be won");
        return std::move(m_Faults);
    }

private:
    // A check that runs per cell can add the same sentence several times for one vehicle; the
    // overload for files drops such repeats.
    void Require(bool holds, const ObjectPlan& object, std::string_view fault) {
        if (!holds)
            m_Faults.push_back(object.cellData + " at " + DescribeCell(object.codedCell) + " " + std::string(fault));
    }

    bool IsParkedOn(const Cells& cells) const {
        return std::ranges::any_of(m_Board.vehicles, [&](const VehiclePlan& vehicle) {
            return std::ranges::find_first_of(cells, vehicle.listGridOverlap) != cells.end();
        });
    }

    bool IsDrivenOver(const Cells& cells) const {
        return std::ranges::any_of(m_Board.vehicles,
                                   [&](const VehiclePlan& vehicle) { return IsOverlapPath(cells, vehicle.path); });
    }

    /// The camera fits the box of the vehicles' fronts, and sideways it stays on the board's centre. A body may reach
    /// one cell beyond what that shows for certain.
    void CheckFraming() {
        const Cell size = m_Board.roads.BoardSize();
        if (size.x > LARGEST_BOARD.x || size.y > LARGEST_BOARD.y)
            m_Faults.push_back("the board is too large");
        // The box grows from the first vehicle, so the board must have at least one.
        Cell low = m_Board.vehicles.front().gridPos;
        Cell high = low;
        for (const VehiclePlan& vehicle : m_Board.vehicles) {
            low = glm::min(low, vehicle.gridPos);
            high = glm::max(high, vehicle.gridPos);
        }
        // Doubling both sides keeps the centre whole on boards of even width. On a board 7 wide
        // with fronts from x = 1 to x = 4, the limit is 3 + 2 = 5, so |2x - 6| <= 5 lets bodies
        // reach from x = 1 to x = 5. Upwards and downwards the limit is simply one cell past the
        // outermost fronts.
        const auto isFramed = [&](Cell cell) {
            return std::abs(2 * cell.x - (size.x - 1)) <= high.x - low.x + 2 && cell.y >= low.y - 1 &&
                   cell.y <= high.y + 1;
        };
        for (const VehiclePlan& vehicle : m_Board.vehicles)
            Require(std::ranges::all_of(vehicle.listGridOverlap, isFramed), vehicle, "sticks out of the picture");
    }

    void CheckParking() {
        // Gathers the cells of the vehicles already visited, so of two that overlap, the later one
        // gets the fault.
        Cells taken;
        for (const VehiclePlan& vehicle : m_Board.vehicles) {
            const bool isVertical = GetVectorObjectDirection(vehicle.objDirection).x == 0;
            for (Cell cell : vehicle.listGridOverlap) {
                Require(m_Board.roads.IsRoad(cell, isVertical ? "V" : "H"), vehicle, "is not parked along a lane");
                Require(!ContainsCell(taken, cell), vehicle, "overlaps another vehicle");
                taken.push_back(cell);
            }
            // Relies on a path that is not empty and ends on a road cell, since the result of Find
            // is used directly.
            Require(m_Board.roads.Find(vehicle.path.back())->isExtension, vehicle, "drives into a dead end");
            Require(std::ranges::count(MOVE_CODES, vehicle.moveDirection) > 0, vehicle, "has no arrow");
        }
    }

    // The cells of each gate are checked at once and also kept, as the limit per vehicle can only
    // be counted when the whole kind is known. Pedestrians and barriers are counted apart: a path
    // across one of each passes, a path across two barriers does not.
    void CheckGates() {
        std::vector<Cells> walks;
        for (const PedestrianPlan& pedestrian : m_Board.pedestrians)
            CheckGate(pedestrian, walks.emplace_back(GetStraightLinePoints(pedestrian.gridPos, pedestrian.endGridPos)));
        std::vector<Cells> spans;
        for (const BarrierPlan& barrier : m_Board.barriers)
            CheckGate(barrier, spans.emplace_back(barrier.listGridOverlap));

        for (const VehiclePlan& vehicle : m_Board.vehicles) {
            const auto isCrossed = [&](const Cells& cells) { return IsOverlapPath(cells, vehicle.path); };
            Require(std::ranges::count_if(walks, isCrossed) <= 1, vehicle, "meets more than one pedestrian");
            Require(std::ranges::count_if(spans, isCrossed) <= 1, vehicle, "meets more than one barrier");
        }
    }

    // Both ends must stand off the road, yet the cells between them must be crossed by some
    // vehicle's path, or the gate would not matter.
    void CheckGate(const ObjectPlan& gate, const Cells& cells) {
        Require(!m_Board.roads.IsRoad(gate.gridPos) && !m_Board.roads.IsRoad(gate.endGridPos), gate,
                "ends on the road");
        Require(!IsParkedOn(cells), gate, "has a vehicle parked on it");
        Require(IsDrivenOver(cells), gate, "is in nobody's way");
    }

    void CheckObstacles() {
        for (const ObjectPlan& obstacle : m_Board.obstacles) {
            // Bulldozers do not count as held up, so an obstacle that lies only on their paths is
            // reported as being in nobody's way.
            const auto isHeldUp = [&](const VehiclePlan& vehicle) {
                return !vehicle.IsBulldozer() && IsOverlapPath(obstacle.listGridOverlap, vehicle.path);
            };
            Require(!IsParkedOn(obstacle.listGridOverlap), obstacle, "has a vehicle parked on it");
            Require(std::ranges::any_of(m_Board.vehicles, isHeldUp), obstacle, "is in nobody's way");
        }
    }

    void CheckRescue() {
        if (!m_Board.rescue)
            return;
        const RescuePlan& rescue = *m_Board.rescue;
        // The rescue vehicle takes two cells, counted from its position against its direction.
        // Other vehicles may neither park on them nor drive over them, whereas the goal cell below
        // only has to be free of parked ones.
        const Cells body = GetRun(rescue.gridPos, -GetVectorObjectDirection(rescue.objDirection), 2);
        Require(!IsParkedOn(body) && !IsDrivenOver(body), rescue, "has its rescue vehicle in another's way");
        Require(!IsParkedOn({rescue.endGridPos}), rescue, "has a vehicle parked on its goal");
        Require(!m_Board.roads.IsRoad(rescue.rescueObjectGridPos), rescue, "has its emergency on the road");
    }

    // At 2.5 seconds per tap, a solution of 20 taps needs a countdown of at least 50. A countdown
    // of 0 means that there is none. A train is measured only against the taps that clear its own
    // rails, not against the whole solution.
    void CheckTimes(const Taps& taps, int timeCountdown) {
        const auto timeFor = [](size_t count) { return static_cast<float>(count) * LEAST_SECONDS_PER_TAP; };
        if (timeCountdown > 0 && static_cast<float>(timeCountdown) < timeFor(taps.size()))
            m_Faults.push_back("the countdown is too short");
        if (m_Board.rescue)
            Require(taps.size() > 1, *m_Board.rescue, "has next to nothing in its way");
        for (const TrainPlan& train : m_Board.trains) {
            const int count = CountTapsToClear(m_Board, taps, train);
            Require(count > 0, train, "has nobody on its rails");
            Require(train.countDownTime >= timeFor(count), train, "comes too soon");
        }
    }

    const BoardPlan& m_Board;
    std::vector<std::string> m_Faults;
};

} // namespace

std::vector<std::string> FindFaults(const BoardPlan& board, int timeCountdown) {
    return BoardCheck(board).Run(timeCountdown);
}

// A LevelError ends the checking and becomes the last fault, but what earlier loads brought up is
// kept.
std::vector<std::string> FindFaults(const LevelFile& file, std::string_view text) {
    std::vector<std::string> faults;
    try {
        const LevelGrid grid = GetDataLevelFromCsv(text);
        for (const LevelLoad& load : ListLevelLoads(file, text))
            for (std::string& fault : FindFaults(PlanBoard(grid, load.rules), load.timeCountdown))
                if (std::ranges::count(faults, fault) == 0)
                    faults.push_back(std::move(fault));
    } catch (const LevelError& error) {
        faults.push_back(error.what());
    }
    return faults;
}

} // namespace Vorn::Levels
