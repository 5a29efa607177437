#pragma once

#include "core/GameBehaviour.h"
#include "engine/tween/Tween.h"
#include "modes/driveout/DriveOutConfig.h"

namespace Vorn::DriveOut {

class CarAnimation;
class CarMsg;
class CarSkin;
class Waypoint;

/// A car of the roundabout. On the circle it is always on one endless lap, which is paused while it rests.
class Car : public GameBehaviour {
public:
    /// The waypoint that it stands on or is bound for; while it waits at an exit, its slot in the line.
    int curPosId = 0;
    ColorType carColorType = ColorType::None;
    /// Null while it waits.
    Ref<Waypoint> curWaypoint;
    Action onClickCar;
    std::function<void(Car&, bool isMoving)> onMovementStateChanged;
    Ref<CarMsg> m_CarMsg;
    Ref<CarSkin> m_CarSkin;
    Ref<CarAnimation> m_CarAnimation;

    void OnClick();
    void SetCarColor(ColorType color);
    void DisplayCarMsg();

    bool IsMoving() const { return m_IsMoving; }
    /// Whether it stands at the exit of its own colour.
    bool CheckMoveOut() const;
    bool IsGetOut() const;

    void SetCurrentWaypointAndPosID(Waypoint& waypoint);
    void AssignCircleMoveTween(const std::vector<Vec3>& points, bool closedPath, int loops);
    /// Has the lap stop so many waypoints on from where the car last rested.
    void OnWaypointChange(int waypointTravel, int totalWaypoint);
    void MoveAlongCircle(Waypoint& next);

    void MoveIn(const std::vector<Vec3>& points, Waypoint& waypoint, Action done);
    /// `after` runs once the car has freed its waypoint, and `onExit` when it reaches the edge of the view.
    void MoveOut(const std::vector<Vec3>& points, Node& newParent, Action after, Action onExit);

    void MoveHitNextCar(Car& ahead);
    void OnBeHit();

private:
    void SetIsMoving(bool isMoving);
    void OnWaypointReached(int index);
    Tween Drive(const std::vector<Vec3>& points, bool isClosed, std::function<void(int)> onWaypoint = {});

    /// Path points a second.
    float m_Velocity = 2;
    bool m_IsGetOut = false;
    Tween m_MoveTween;
    // Both count along the car's own lap, from where that began.
    int m_CurWaypointValue = 0;
    int m_StopWaypointValue = 0;
    bool m_IsMoving = false;
};

} // namespace Vorn::DriveOut
