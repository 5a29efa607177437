#pragma once

#include "core/GameBehaviour.h"
#include "modes/driveout/DriveOutConfig.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vorn::DriveOut {

class Car;
class Waypoint;

/// A road off the circle: a coloured lane by which cars of that colour leave, and a line of cars waiting to enter.
class EntranceAndExit : public GameBehaviour {
public:
    ColorType exitColorType = ColorType::None;
    Ref<Waypoint> linkWaypoint;
    Ref<Node> turnPointEntrance;
    Ref<Node> turnPointExit;
    Ref<Node> roadDisplay;
    Ref<SpriteRenderer> exitRoadSpriteRenderer;
    Ref<SpriteRenderer> exitSymbol;
    /// Front first, as are the slots.
    std::vector<Ref<Car>> carsWaitLine;
    std::vector<Vec3> waypointMoveInPos;
    std::vector<Vec3> waypointMoveOutPos;
    std::vector<Vec3> moveInPath;
    std::vector<Vec3> moveOutPath;
    std::vector<Ref<Node>> m_WaypointMoveIn, m_WaypointMoveOut;

    void Init(ColorType color, int carActive, int seed);

    /// Takes the front car out of the line; null when nobody waits.
    Car* GetFirstCarInLineMoveIn();
    void MoveCarInLine();

    // For whoever lays the level out.
    void GetWaypointMoveInPos();
    void GetWaypointMoveOutPos();
    void SetCarInLinePos();

private:
    void SetExitRoadColor(ColorType color);
    void InitMovePath();
    void SetupCar(int count);
    void SetCarInLineColor(int seed);
};

} // namespace Vorn::DriveOut
