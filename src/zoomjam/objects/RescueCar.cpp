/*
 * Finds a free route, turns its cells into a path with cut corners and drives along it.
 * TryFindPossiblePath hands the route to CalculateMovePath, which fills in cells, world points and
 * duration, and then to CreateMovementTween, whose waypoint callback starts the turns.
 */
#include "zoomjam/objects/RescueCar.h"

#include "engine/tween/Tweens.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/grid/DrivePath.h"
#include "zoomjam/grid/GridGeometry.h"
#include "zoomjam/grid/Pathfinding.h"
#include "zoomjam/vehicle/Car.h"
#include "zoomjam/vehicle/CarAnimation.h"
#include "zoomjam/vehicle/CarInfo.h"

#include <algorithm>

namespace Vorn::Zoomjam {

void RescueCar::Init() {
    carAnimation->Init();
}

// Without a route it changes nothing, so it can be tried again. It is meant to succeed once, as
// GetMovePath only ever adds to `m_ListRotatePoints`.
void RescueCar::TryFindPossiblePath(const Action& onDetectedMovePath, Action onReachDestination) {
    const ZoomjamLevel& level = GetZoomjamLevel();
    Cells occupied;
    for (const Car* car : level.listCar)
        if (!car->isGetOut)
            occupied.insert(occupied.end(), car->listGridOverlap.begin(), car->listGridOverlap.end());

    const Cell ahead = gridPos + GetVectorObjectDirection(objDirection);
    const std::optional<Cells> route = Pathfinding(level.Plan().roads).FindPath(ahead, endGridPos, occupied);
    // An empty route counts as none, so beyond this point the path has at least three cells.
    if (!route || route->empty())
        return;
    foundMovePath = true;
    Invoke(onDetectedMovePath);
    CalculateMovePath(ahead, *route);
    CreateMovementTween(std::move(onReachDestination));
}

void RescueCar::CalculateMovePath(Cell ahead, const Cells& route) {
    Cells& path = carInfo->path;
    path = {gridPos, ahead};
    path.insert(path.end(), route.begin(), route.end());
    carInfo->movePath = GetMovePath();
    totalMoveTime = static_cast<float>(GetPathLength(path)) / moveSpeed;
}

std::vector<Vec3> RescueCar::GetMovePath() {
    const Cells& path = carInfo->path;
    const Cells turnPoints = Pathfinding::FindTurnPoints(path);
    const std::vector<Vec3> centres = GetZoomjamLevel().GetWorldPositions(path);
    std::vector<Vec3> points;
    for (size_t i = 0; i < path.size(); ++i) {
        // The cell ahead is always treated as a corner, even if the route runs straight on. A
        // corner yields two points, and the index of the first is noted. Five cells with a turn at
        // cell 3 give seven points, with turns starting at points 1 and 4.
        if (i != 1 && !ContainsCell(turnPoints, path[i])) {
            points.push_back(centres[i]);
            continue;
        }
        m_ListRotatePoints.push_back(static_cast<int>(points.size()));
        points.push_back(CutCorner(centres[i], centres.at(i - 1)));
        points.push_back(CutCorner(centres[i], centres.at(i + 1)));
    }
    return points;
}

void RescueCar::CreateMovementTween(Action onReachDestination) {
    PathOptions options;
    options.onWaypoint = [this](int index) { HandleWaypointChange(index); };
    Tweens::Path(GetNode(), carInfo->movePath, totalMoveTime, options)
        .SetEase(Ease::Linear)
        .SetId(TweenMoveID())
        .OnComplete([this, onReachDestination] {
            // Set before the callback, so that HasArrived is already true inside it.
            m_HasArrived = true;
            Invoke(onReachDestination);
        });
}

void RescueCar::HandleWaypointChange(int waypointIndex) {
    // The index counts points of `movePath`, not cells, as do the noted ones.
    if (std::ranges::count(m_ListRotatePoints, waypointIndex) > 0)
        TurnOntoLeg(carInfo->movePath, waypointIndex, moveSpeed);
}

} // namespace Vorn::Zoomjam
