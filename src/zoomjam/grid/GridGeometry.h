#pragma once

#include "zoomjam/grid/Cell.h"

#include <string>
#include <string_view>

namespace Vorn::Zoomjam {

/// The step of a facing letter ("L", "R", "U" or "D"). Throws LevelError for any other text.
Cell GetVectorObjectDirection(std::string_view objDirection);

/// The facing letter of a unit step.
std::string GetObjDirection(Cell step);

/// A step after a quarter turn: 'L' is counter-clockwise, 'R' clockwise.
Cell TurnStep(Cell step, char turn);

/// `count` cells in a line, the first of them `first`. A body is the run from its front against its facing.
Cells GetRun(Cell first, Cell step, int count);

bool ContainsCell(const Cells& cells, Cell cell);

/// The cells that a polyline passes through, in order and without its last point. A pair of points on no common row
/// or column crosses nothing.
Cells GetCrossedCells(const Cells& path);

/// Whether one of the cells that `path` crosses is covered.
bool IsOverlapPath(const Cells& covered, const Cells& path);

/// The cells up to `maxDistanceCheck` straight steps from a body, each once and without the body's own.
Cells GetAdjacentGrids(const Cells& covered, int maxDistanceCheck);

/// The row between two cells, or failing that the first one's column, both ends included and in ascending order.
Cells GetStraightLinePoints(Cell gridPos, Cell endGridPos);

/// The length of a polyline in straight steps.
int GetPathLength(const Cells& path);

int GetDistance(Cell a, Cell b);

/// "(x, y)", for messages.
std::string DescribeCell(Cell cell);

} // namespace Vorn::Zoomjam
