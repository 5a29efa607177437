#pragma once

#include "core/GameBehaviour.h"
#include "modes/driveout/DriveOutConfig.h"

namespace Vorn::DriveOut {

class CarsController;
class EntranceAndExit;
class Waypoint;

/// The roundabout in play. It opens and colours the exits that its level number asks for, then hands over to the rules.
class DriveOutLevel : public GameBehaviour {
public:
    static constexpr int MAX_ADDITIONAL_CAR_PER_LANE = 4;

    TotalLane totalLane = TotalLane::Three;
    Ref<CarsController> carsController;
    std::vector<Ref<Waypoint>> circleWaypoints;
    /// Every exit that any kind of roundabout has.
    std::vector<Ref<EntranceAndExit>> entranceAndExits;
    float radius = 4;
    std::vector<TotalLane> lanePattern{TotalLane::Three, TotalLane::Four, TotalLane::Six};

    int TotalLaneCount() const;

    void Init(int level);

    /// Spreads the waypoints evenly round the circle, each with the car of its index.
    void SetCircleWaypointsPos();

private:
    void InitAdditionalCarPerLevel(int level);
    void InitTotalLane(int level);
    void InitializeEntranceAndExits(int seed);
    void InitializeWaypoints();

    int m_AdditionalCarPerLevel = 2;
    int m_TotalCarsToSpawn = 0;
};

} // namespace Vorn::DriveOut
