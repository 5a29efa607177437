/*
 * Holds the arithmetic on cells that the other grid code builds on: facing letters, quarter turns,
 * straight runs, and polylines given by their corner points. A single walker, WalkPath, decides
 * which cells a polyline crosses, so collecting them and testing them against a body agree on the
 * same cells.
 */
#include "zoomjam/grid/GridGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace Vorn::Zoomjam {
namespace {

/// In the order of LIST_DIRECTION.
constexpr std::array<std::string_view, 4> FACING_LETTERS{"R", "L", "U", "D"};

int Sign(int value) {
    return (value > 0) - (value < 0);
}

/// Visits the crossed cells until `visit` answers true, and tells whether it did.
template <typename Visit>
bool WalkPath(const Cells& path, Visit visit) {
    for (size_t i = 1; i < path.size(); ++i) {
        const Cell from = path[i - 1];
        const Cell to = path[i];
        // A step with both parts set can miss `to` and never end: from (0, 0) to (2, 1) it would
        // go on to (1, 1) and (2, 2).
        if (from.x != to.x && from.y != to.y)
            continue;
        const Cell step{Sign(to.x - from.x), Sign(to.y - from.y)};
        // Leaving out `to` means that a corner is visited once, as the start of the next leg. (0,
        // 0), (2, 0), (2, 1) visits (0, 0), (1, 0) and (2, 0).
        for (Cell cell = from; cell != to; cell += step)
            if (visit(cell))
                return true;
    }
    return false;
}

} // namespace

// The letter's index picks the step, so FACING_LETTERS and LIST_DIRECTION must keep the same
// order.
Cell GetVectorObjectDirection(std::string_view objDirection) {
    for (size_t i = 0; i < FACING_LETTERS.size(); ++i)
        if (FACING_LETTERS[i] == objDirection)
            return LIST_DIRECTION[i];
    throw LevelError("GetObjDirection: invalid objDirection: " + std::string(objDirection));
}

std::string GetObjDirection(Cell step) {
    for (size_t i = 0; i < LIST_DIRECTION.size(); ++i)
        if (LIST_DIRECTION[i] == step)
            return std::string(FACING_LETTERS[i]);
    throw std::invalid_argument("GetObjDirection: not a unit step: " + DescribeCell(step));
}

Cell TurnStep(Cell step, char turn) {
    // Facing right, (1, 0), 'L' gives (0, 1), which is up. Every letter other than 'L' turns
    // clockwise.
    return turn == 'L' ? Cell{-step.y, step.x} : Cell{step.y, -step.x};
}

Cells GetRun(Cell first, Cell step, int count) {
    Cells cells;
    for (int i = 0; i < count; ++i)
        cells.push_back(first + step * i);
    return cells;
}

bool ContainsCell(const Cells& cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

Cells GetCrossedCells(const Cells& path) {
    Cells cells;
    // An upper bound: the length also counts slanting legs, which the walk skips.
    cells.reserve(GetPathLength(path));
    WalkPath(path, [&](Cell cell) {
        cells.push_back(cell);
        // Answering false keeps the walk going to the end.
        return false;
    });
    return cells;
}

bool IsOverlapPath(const Cells& covered, const Cells& path) {
    return WalkPath(path, [&](Cell cell) { return ContainsCell(covered, cell); });
}

Cells GetAdjacentGrids(const Cells& covered, int maxDistanceCheck) {
    Cells adjacent;
    // Runs pass over the body's own cells rather than stopping at them, and may leave the board. A
    // body on (0, 0) and (1, 0) with distance 1 has six adjacent cells: one at each end, two above
    // and two below.
    for (Cell own : covered)
        for (Cell step : LIST_DIRECTION)
            for (Cell cell : GetRun(own + step, step, maxDistanceCheck))
                if (!ContainsCell(covered, cell) && !ContainsCell(adjacent, cell))
                    adjacent.push_back(cell);
    return adjacent;
}

Cells GetStraightLinePoints(Cell gridPos, Cell endGridPos) {
    if (gridPos.y == endGridPos.y)
        return GetRun({std::min(gridPos.x, endGridPos.x), gridPos.y}, STEP_RIGHT,
                      std::abs(gridPos.x - endGridPos.x) + 1);
    // The second cell's x is ignored here: (3, 1) and (5, 4) give (3, 1) to (3, 4).
    return GetRun({gridPos.x, std::min(gridPos.y, endGridPos.y)}, STEP_UP, std::abs(gridPos.y - endGridPos.y) + 1);
}

int GetPathLength(const Cells& path) {
    int length = 0;
    for (size_t i = 1; i < path.size(); ++i)
        length += GetDistance(path[i - 1], path[i]);
    return length;
}

int GetDistance(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

std::string DescribeCell(Cell cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

} // namespace Vorn::Zoomjam
