#pragma once

#include "zoomjam/grid/RoadMap.h"

namespace Vorn::Zoomjam {

/// The turns of a move code, one letter each: "UL" gives "LL". An unknown code makes none.
std::string_view GetCarMoveRequest(std::string_view moveDirection);

/// The facing letter after a turn, 'L' or 'R'.
std::string GetCarDriveTurnRotate(std::string_view carDirection, char turnDirection);

/// Where the next turn is made: the first crossing from which the road goes on for two cells in the turn's direction,
/// or the first cell off the road when there is none. The first turn (`pathLength` 1) may be made on the spot; a later
/// one comes two cells on at the earliest, so that a vehicle does not turn twice within one two-lane crossing.
Cell GetStraightXGrid(const RoadMap& roads, Cell start, Cell direction, Cell turnDirection, int pathLength);

/// The last road cell straight ahead.
Cell GetStraightEndGrid(const RoadMap& roads, Cell start, Cell direction);

/// A vehicle's way off the board: its front cell, one cell for each turn and the last road cell. Nothing when it
/// stands off the road or one of its turns finds no crossing.
std::optional<Cells> GetCarPath(const RoadMap& roads, Cell front, Cell direction, std::string_view moveDirection);

/// How far before and after a corner's centre a drive leaves and rejoins the straight.
constexpr float CORNER_CUT = 0.1f;

/// The point CORNER_CUT from `corner` towards `neighbour`.
Vec3 CutCorner(Vec3 corner, Vec3 neighbour);

/// The points to drive through, from the centres of a path's cells: each inner one is replaced by its two cuts.
std::vector<Vec3> GetMovePath(std::span<const Vec3> centres);

/// The rear of a rigid body whose front has driven through the points of `track`: the latest place on the track that
/// is `length` away from the front. The track must start at least that far from it.
Vec3 FindRear(std::span<const Vec3> track, Vec3 front, float length);

} // namespace Vorn::Zoomjam
