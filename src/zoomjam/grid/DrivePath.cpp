/*
 * Works out where a vehicle drives, first in cells and then in space. GetCarPath follows the turns
 * of a move code from crossing to crossing and ends on the last road cell. GetMovePath replaces
 * the corners of such a path by short diagonals, and FindRear places the back of a body whose
 * front has followed a track.
 */
#include "zoomjam/grid/DrivePath.h"

#include "zoomjam/grid/GridGeometry.h"

#include <cmath>

namespace Vorn::Zoomjam {
namespace {

constexpr std::pair<std::string_view, std::string_view> TURNS_OF_MOVE[] = {
    {"L", "L"}, {"R", "R"}, {"UL", "LL"}, {"UR", "RR"}, {"ZL", "LR"}, {"ZR", "RL"},
};

constexpr float SHORTEST_LEG = 1e-5f;

} // namespace

std::string_view GetCarMoveRequest(std::string_view moveDirection) {
    for (const auto& [move, turns] : TURNS_OF_MOVE)
        if (move == moveDirection)
            return turns;
    return {};
}

std::string GetCarDriveTurnRotate(std::string_view carDirection, char turnDirection) {
    return GetObjDirection(TurnStep(GetVectorObjectDirection(carDirection), turnDirection));
}

// Walks ahead one cell at a time and returns the cell where it stops, so the caller has to test
// whether that is still road. A later turn starting at (5, 5) and heading right needs road at (6,
// 5) but cannot be made there; (7, 5) is the first candidate.
Cell GetStraightXGrid(const RoadMap& roads, Cell start, Cell direction, Cell turnDirection, int pathLength) {
    const bool isFirstTurn = pathLength < 2;
    Cell cell = isFirstTurn ? start : start + direction;
    for (; roads.IsRoad(cell); cell += direction) {
        const bool isFarEnough = isFirstTurn || cell != start + direction;
        if (isFarEnough && roads.IsCrossing(cell) && roads.IsRoad(cell + turnDirection) &&
            roads.IsRoad(cell + turnDirection * 2))
            break;
    }
    return cell;
}

Cell GetStraightEndGrid(const RoadMap& roads, Cell start, Cell direction) {
    while (roads.IsRoad(start + direction))
        start += direction;
    return start;
}

std::optional<Cells> GetCarPath(const RoadMap& roads, Cell front, Cell direction, std::string_view moveDirection) {
    if (!roads.IsRoad(front))
        return std::nullopt;
    Cells path{front};
    for (char turn : GetCarMoveRequest(moveDirection)) {
        const Cell turned = TurnStep(direction, turn);
        // The path's size serves as the turn's number: 1 for the first turn, 2 for the second. A
        // first turn made on the spot puts the front cell into the path twice.
        path.push_back(GetStraightXGrid(roads, path.back(), direction, turned, static_cast<int>(path.size())));
        if (!roads.IsRoad(path.back()))
            return std::nullopt;
        direction = turned;
    }
    path.push_back(GetStraightEndGrid(roads, path.back(), direction));
    return path;
}

Vec3 CutCorner(Vec3 corner, Vec3 neighbour) {
    const float length = glm::distance(corner, neighbour);
    // A leg of no length, as after a turn on the spot, would divide by zero, so the corner itself
    // is returned.
    return length > SHORTEST_LEG ? corner + (neighbour - corner) * (CORNER_CUT / length) : corner;
}

std::vector<Vec3> GetMovePath(std::span<const Vec3> centres) {
    std::vector<Vec3> points;
    for (size_t i = 0; i < centres.size(); ++i) {
        // The ends stay as they are, so three centres give four points and four give six.
        if (i == 0 || i + 1 == centres.size()) {
            points.push_back(centres[i]);
        } else {
            points.push_back(CutCorner(centres[i], centres[i - 1]));
            points.push_back(CutCorner(centres[i], centres[i + 1]));
        }
    }
    return points;
}

// Goes back along the track from its newest point to the first one outside the circle, then solves
// for the crossing on that leg. With the front at x = 10, length 3 and track points at 5 and 9,
// `along` is 1 and `slack` 8, so the rear lies sqrt(1 + 8) - 1 = 2 behind 9, at 7.
Vec3 FindRear(std::span<const Vec3> track, Vec3 front, float length) {
    Vec3 inside = front;
    for (size_t i = track.size(); i-- > 0;) {
        const Vec3 point = track[i];
        if (glm::distance(point, front) > length) {
            // Where this leg leaves the circle about the front.
            const Vec3 back = glm::normalize(point - inside), offset = inside - front;
            const float along = glm::dot(offset, back);
            // Rounding can put `inside` a hair beyond the circle; the clamp keeps the slack from
            // going negative.
            const float slack = std::max(0.0f, length * length - glm::dot(offset, offset));
            return inside + back * (std::sqrt(along * along + slack) - along);
        }
        inside = point;
    }
    return inside;
}

} // namespace Vorn::Zoomjam
