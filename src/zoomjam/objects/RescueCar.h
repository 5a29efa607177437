#pragma once

#include "engine/base/Action.h"
#include "zoomjam/objects/ZoomjamObject.h"

namespace Vorn::Zoomjam {

class CarAnimation;
class CarInfo;

/// The ambulance or fire truck of a rescue level. Once a route to its goal is free it drives there by itself. It covers
/// no cells and touches nothing.
class RescueCar : public ZoomjamObject {
public:
    float totalMoveTime = 0;
    bool foundMovePath = false;
    /// Cells a second.
    float moveSpeed = 10;
    /// Only its two paths are used.
    Ref<CarInfo> carInfo;
    Ref<CarAnimation> carAnimation;

    void Init();

    /// Looks for a route past the vehicles that are not out. With one, it calls `onDetectedMovePath` and sets off.
    void TryFindPossiblePath(const Action& onDetectedMovePath, Action onReachDestination);
    bool HasArrived() const { return m_HasArrived; }

private:
    void CalculateMovePath(Cell ahead, const Cells& route);
    std::vector<Vec3> GetMovePath();
    void CreateMovementTween(Action onReachDestination);
    void HandleWaypointChange(int waypointIndex);

    /// The points of the move path at which it starts to turn.
    std::vector<int> m_ListRotatePoints;
    bool m_HasArrived = false;
};

} // namespace Vorn::Zoomjam
