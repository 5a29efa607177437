/*
 * Measures a board by playing it out and by looking at its layout. GradeBoard sends free vehicles
 * away in rounds on a BoardState of its own, while BoardRules answers what is free and what blocks
 * it. The other functions read finished plans, tap lists or road maps and change nothing in them.
 */
#include "levels/library/LevelGrade.h"

#include "zoomjam/grid/GridGeometry.h"

#include <algorithm>

namespace Vorn::Levels {
namespace {

Taps ListFreeVehicles(const BoardRules& rules, const BoardState& state) {
    Taps free;
    for (int i = 0; i < rules.VehicleCount(); ++i)
        if (rules.IsFree(state, i))
            free.push_back(i);
    return free;
}

bool IsTempting(const BoardRules& rules, int vehicle) {
    const std::vector<int>& blockers = rules.WayOf(vehicle).vehicles;
    if (blockers.empty())
        return false;
    const std::vector<VehiclePlan>& vehicles = rules.Board().vehicles;
    Cells near = GetCrossedCells(vehicles[vehicle].path);
    // Three cells at most, the 1 coming on top of GLANCE_CELLS; the min keeps resize from padding
    // a shorter path with made-up cells.
    near.resize(std::min<size_t>(near.size(), 1 + GLANCE_CELLS));
    return std::ranges::none_of(near,
                                [&](Cell cell) { return ContainsCell(vehicles[blockers[0]].listGridOverlap, cell); });
}

} // namespace

LevelGrade GradeBoard(const BoardPlan& board) {
    const BoardRules rules(board);
    BoardState state(board);
    LevelGrade grade;
    grade.vehicles = rules.VehicleCount();
    grade.freeAtStart = static_cast<int>(ListFreeVehicles(rules, state).size());
    // The round is listed in full before anyone leaves, so a vehicle freed by a departure waits
    // for the next round. A jammed board ends the loop too, with vehicles left over.
    for (Taps round; !(round = ListFreeVehicles(rules, state)).empty(); ++grade.depth) {
        grade.widestRound = std::max(grade.widestRound, static_cast<int>(round.size()));
        for (int vehicle : round)
            rules.Leave(state, vehicle);
    }
    for (int i = 0; i < rules.VehicleCount(); ++i)
        grade.tempting += IsTempting(rules, i);
    return grade;
}

int CountTapsToClear(const BoardPlan& board, const Taps& taps, const TrainPlan& train) {
    const auto last = std::find_if(taps.rbegin(), taps.rend(), [&](int vehicle) {
        return train.RunsOver(board.vehicles[vehicle].listGridOverlap);
    });
    // The distance counts from the front: if the third of four taps is the last to clear the
    // rails, the result is 3, and 0 if none stands there.
    return static_cast<int>(taps.rend() - last);
}

bool HasTwoLaneRoad(const RoadMap& roads) {
    return std::ranges::any_of(roads.Tiles(), [&](const RoadCell& tile) {
        const RoadCell* beside = roads.Find(tile.gridPos + (tile.roadType == "V" ? STEP_RIGHT : STEP_UP));
        return tile.roadType != "X" && beside && beside->roadType == tile.roadType;
    });
}

std::string DescribeRoadPlan(const RoadMap& roads) {
    std::string picture;
    for (int y = roads.BoardSize().y - 1; y >= 0; --y) {
        for (int x = 0; x < roads.BoardSize().x; ++x)
            picture += roads.IsRoad({x, y}) ? '#' : '.';
        picture += '\n';
    }
    return picture;
}

int GetMedian(std::vector<int> values) {
    std::ranges::sort(values);
    // Four values give index 1, five give index 2.
    return values.at((values.size() - 1) / 2);
}

} // namespace Vorn::Levels
