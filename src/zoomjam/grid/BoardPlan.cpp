/*
 * Decodes a grid of cell codes into a BoardPlan in two passes. The first reads the cells one by
 * one, skips codes whose mechanic is off, and merges the cells that share a pedestrian, train or
 * rescue. The second builds the roads, checks that the merged objects are complete and computes
 * each vehicle's path. Problems end in a LevelError, which PlanReadableBoard answers by decoding
 * again with fewer barrier mechanics.
 */
#include "zoomjam/grid/BoardPlan.h"

#include "zoomjam/grid/DrivePath.h"
#include "zoomjam/grid/GridGeometry.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace Vorn::Zoomjam {
namespace {

/// A timed barrier's code counts only the cells between its two pillars.
constexpr int BARRIER_PILLAR_CELLS = 2;
// In seconds.
constexpr float MAX_TRAIN_COUNTDOWN = 3600;

template <typename Plan>
Plan StartPlan(const CellCode& code) {
    Plan plan;
    plan.objectType = code.pieces.front();
    plan.cellData = code.text;
    plan.codedCell = plan.gridPos = code.gridPos;
    return plan;
}

// Merges cells by the id in piece 1, so an object's cells may come in any order. The reference
// points into the vector and holds only until the next object is added to it.
template <typename Plan>
Plan& FindOrAdd(std::vector<Plan>& plans, const CellCode& code) {
    const int id = code.Integer(1);
    if (const auto found = std::ranges::find(plans, id, &Plan::id); found != plans.end())
        return *found;
    plans.push_back(StartPlan<Plan>(code));
    plans.back().id = id;
    return plans.back();
}

// Rebuilds the code from the stored text and cell, so a problem found after reading is still
// reported against the object's first cell.
[[noreturn]] void Fail(const ObjectPlan& object, std::string_view problem) {
    CellCode(object.cellData, object.codedCell).Fail(problem);
}

class BoardDecoder {
public:
    explicit BoardDecoder(const LevelRules& rules) { m_Board.rules = rules; }

    // The steps depend on each other: ReadBarrier needs the board size, the checks need all
    // objects and the roads, and the paths need the roads. The board is moved out at the end, so a
    // decoder serves for one call.
    BoardPlan Decode(const LevelGrid& grid) {
        m_BoardSize = GetBoardSize(grid);
        for (const CellCode& code : GetCellCodes(grid))
            ReadObject(code);
        m_Board.roads = RoadMap(grid);
        CheckContents();
        CheckSharedObjects();
        for (VehiclePlan& vehicle : m_Board.vehicles)
            SetCarPath(vehicle);
        return std::move(m_Board);
    }

private:
    bool Has(ZoomjamElement element) const { return m_Board.rules.elements.Contains(element); }

    // A code that matches no branch is skipped without an error, which is how a mechanic that is
    // off disappears from the board. Cars and trucks need no mechanic, but a "B" needs Obstacle.
    void ReadObject(const CellCode& code) {
        using enum ZoomjamElement;
        const std::string& type = code.pieces.front();
        if (type == "C" || type == "T" || (type == "B" && Has(Obstacle)))
            ReadVehicle(code);
        else if (type == "O" && Has(Obstacle))
            ReadObstacle(code);
        else if ((type == "BR" && Has(Barrier)) || (type == "TL" && Has(BarrierV2)))
            ReadBarrier(code);
        else if (type == "P" && Has(Pedestrian))
            ReadPedestrian(code);
        else if (type == "TR" && Has(Train))
            ReadTrain(code);
        else if ((type == "RA" || type == "RF") && Has(Rescue))
            ReadRescue(code);
    }

    void ReadVehicle(const CellCode& code) {
        auto vehicle = StartPlan<VehiclePlan>(code);
        vehicle.objDirection = code.Facing(1);
        // The cell holds the vehicle's front, so the run goes against its facing: a "T" covers its
        // own cell and the two behind it.
        vehicle.listGridOverlap =
            GetRun(code.gridPos, -GetVectorObjectDirection(vehicle.objDirection), GetObjectSize(vehicle.objectType));
        vehicle.moveDirection = code.Piece(2);
        const std::string& box = code.Piece(3);
        vehicle.isHaveTimeBox = box == "T" && Has(ZoomjamElement::Timer);
        vehicle.isHaveBlindBox = box == "BL" && Has(ZoomjamElement::Blind);
        m_Board.vehicles.push_back(std::move(vehicle));
    }

    void ReadObstacle(const CellCode& code) {
        auto obstacle = StartPlan<ObjectPlan>(code);
        obstacle.objDirection = "L";
        obstacle.listGridOverlap = {code.gridPos};
        m_Board.obstacles.push_back(std::move(obstacle));
    }

    // The barrier version decides where the pieces stand: version 1 has state, facing and full
    // size, version 2 has facing and inner size. With version 2, an inner size of 3 becomes 3 + 2
    // = 5 cells, so the end lies four steps from the start.
    void ReadBarrier(const CellCode& code) {
        auto barrier = StartPlan<BarrierPlan>(code);
        barrier.objDirection = "L";
        long long size = 1;
        if (m_Board.rules.barrierVersion == 1) {
            barrier.isOpen = code.Piece(1) == "O";
            size = code.Integer(3);
            barrier.objDirection = code.Facing(2);
        } else if (m_Board.rules.barrierVersion == 2) {
            // Widened before the addition, so that a very large size cannot overflow an int.
            size = static_cast<long long>(code.Integer(2)) + BARRIER_PILLAR_CELLS;
            barrier.objDirection = code.Facing(1);
        }
        const Cell step = GetVectorObjectDirection(barrier.objDirection);
        // Limits how many cells are built for an absurd size, yet leaves the run one cell longer
        // than the longest side, so the check below still rejects it.
        const int length = static_cast<int>(std::clamp<long long>(size, 0, MAX_BOARD_SIDE + 1));
        barrier.listGridOverlap = GetRun(code.gridPos, step, length);
        // The length is tested first because back() on an empty run is undefined.
        if (length < 1 || !IsInsideBoard(barrier.listGridOverlap.back(), m_BoardSize))
            code.Fail("the barrier's size is below 1 or reaches beyond the board");
        barrier.endGridPos = barrier.listGridOverlap.back();
        m_Board.barriers.push_back(std::move(barrier));
    }

    void ReadPedestrian(const CellCode& code) { ReadEnd(FindOrAdd(m_Board.pedestrians, code), code, code.Piece(2)); }

    void ReadTrain(const CellCode& code) {
        TrainPlan& train = FindOrAdd(m_Board.trains, code);
        const std::string& role = code.Piece(2);
        ReadEnd(train, code, role);
        // The role decides what the later pieces mean, so each cell fills only its own part of the
        // train.
        if (role == "S") {
            train.countDownTime = code.Number(4);
            train.objDirection = code.Facing(3);
            if (train.countDownTime > MAX_TRAIN_COUNTDOWN)
                code.Fail("the countdown is longer than an hour");
        } else if (role == "N") {
            train.noticeGridPos = code.gridPos;
            train.noticeSide = code.Piece(3);
            train.isNoticeHidden = code.Piece(4) == "HIDE";
        }
    }

    void ReadRescue(const CellCode& code) {
        if (!m_Board.rescue)
            m_Board.rescue = StartPlan<RescuePlan>(code);
        // Rescue cells carry no id: they all go into the board's single rescue, whichever comes
        // first.
        RescuePlan& rescue = *m_Board.rescue;
        const std::string& role = code.Piece(1);
        ReadEnd(rescue, code, role);
        if (role == "S") {
            rescue.objDirection = code.Facing(2);
        } else if (role == "F") {
            // Taken from the finish cell, because objectType keeps the type of whichever cell was
            // read first.
            rescue.finishType = code.pieces.front();
            rescue.rescueObjectGridPos = code.gridPos + GetVectorObjectDirection(code.Piece(2));
            rescue.isFinishHorizontal = code.pieces.back() == "H";
        }
    }

    /// Takes one of the cells that together describe an object.
    void ReadEnd(ObjectPlan& object, const CellCode& code, const std::string& role) {
        if (role == "S")
            object.gridPos = code.gridPos;
        else if (role == "F")
            object.endGridPos = code.gridPos;
        // Longer texts are not recorded: RequireRoles searches letter by letter, and a role
        // written "SF" would otherwise pass for both ends.
        if (role.size() == 1)
            RolesRead(object) += role;
    }

    // Keyed by the object's first cell, which stays the same while later cells move gridPos.
    // Asking for an object with no recorded role adds an empty entry, so this cannot be const.
    std::string& RolesRead(const ObjectPlan& object) { return m_RolesRead[{object.codedCell.x, object.codedCell.y}]; }

    void RequireRoles(const ObjectPlan& object, std::string_view roles) {
        for (char role : roles)
            if (RolesRead(object).find(role) == std::string::npos)
                Fail(object, fmt::format("its {} cell is missing", role));
    }

    void CheckContents() const {
        if (m_Board.roads.Tiles().empty())
            throw LevelError("The level has no road");
        if (m_Board.vehicles.empty())
            throw LevelError("The level has no vehicle");
        if (Has(ZoomjamElement::Rescue) && !m_Board.rescue)
            throw LevelError("The rescue level has no rescue vehicle");
    }

    void CheckSharedObjects() {
        for (const PedestrianPlan& pedestrian : m_Board.pedestrians)
            RequireRoles(pedestrian, "SF");
        for (const TrainPlan& train : m_Board.trains) {
            // Must come before RunsOver, which needs the facing from the "S" cell and the position
            // from the "F" cell.
            RequireRoles(train, "SFN");
            if (!train.RunsOver({train.endGridPos}))
                Fail(train, "the train's finish is not in line with its start");
        }
        if (const auto& rescue = m_Board.rescue) {
            RequireRoles(*rescue, "SF");
            if (!m_Board.roads.IsRoad(rescue->gridPos))
                Fail(*rescue, "the rescue vehicle stands off the road");
        }
    }

    // A vehicle without a complete path makes the whole level fail, so later code can rely on path
    // being set.
    void SetCarPath(VehiclePlan& vehicle) const {
        const Cell direction = GetVectorObjectDirection(vehicle.objDirection);
        std::optional<Cells> path = GetCarPath(m_Board.roads, vehicle.gridPos, direction, vehicle.moveDirection);
        if (!path)
            Fail(vehicle, "the vehicle's path leaves the road");
        vehicle.path = std::move(*path);
    }

    BoardPlan m_Board;
    Cell m_BoardSize{};
    std::map<std::pair<int, int>, std::string> m_RolesRead;
};

} // namespace

// Compares one coordinate only: for a horizontal train starting at (2, 5), cell (9, 5) counts and
// (9, 4) does not. Cells behind the start count too.
bool TrainPlan::RunsOver(const Cells& cells) const {
    const bool isHorizontal = GetVectorObjectDirection(objDirection).y == 0;
    return std::ranges::any_of(cells,
                               [&](Cell cell) { return isHorizontal ? cell.y == gridPos.y : cell.x == gridPos.x; });
}

int GetObjectSize(std::string_view objectType) {
    if (objectType == "C" || objectType == "B")
        return 2;
    if (objectType == "T")
        return 3;
    if (objectType == "O")
        return 1;
    throw LevelError("GetObjectSize: invalid objectType: " + std::string(objectType));
}

BoardPlan PlanBoard(const LevelGrid& grid, const LevelRules& rules) {
    return BoardDecoder(rules).Decode(grid);
}

BoardPlan PlanReadableBoard(const LevelGrid& grid, const LevelRules& rules) {
    try {
        return PlanBoard(grid, rules);
    } catch (const LevelError&) {
        // The least left out first: one of the two kinds of barrier, then both.
        using enum ZoomjamElement;
        for (const ZoomjamElementSet& leftOut : {ZoomjamElementSet{Barrier}, {BarrierV2}, {Barrier, BarrierV2}}) {
            LevelRules fewer = rules;
            for (ZoomjamElement barrier : {Barrier, BarrierV2})
                if (leftOut.Contains(barrier))
                    fewer.elements.Remove(barrier);
            // Nothing was removed, so decoding would fail in the same way. With only Barrier on,
            // the round that leaves out BarrierV2 is skipped here.
            if (fewer == rules)
                continue;
            try {
                return PlanBoard(grid, fewer);
            } catch (const LevelError&) {
            }
        }
        // Rethrows the error of the first attempt with the full rules, not that of a reduced one.
        // An error unrelated to barriers comes back in every attempt and ends here.
        throw;
    }
}

} // namespace Vorn::Zoomjam
