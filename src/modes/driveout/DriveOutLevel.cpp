/*
 * Sets a level up from its number: how many cars wait, which roundabout it is, and what each exit
 * holds. Init's order matters, since the exits share out the car count by the lane count and
 * attach themselves to their waypoints before those are initialised. The controller comes last
 * because it works on the finished circle.
 */
#include "modes/driveout/DriveOutLevel.h"

#include "core/config/GameConfig.h"
#include "modes/driveout/Car.h"
#include "modes/driveout/CarsController.h"
#include "modes/driveout/RandomSeedNonRepeat.h"
#include "modes/driveout/Waypoint.h"

#include <algorithm>
#include <cmath>

namespace Vorn::DriveOut {

int DriveOutLevel::TotalLaneCount() const {
    return GetDriveOutConfig().totalLaneDict.at(totalLane);
}

void DriveOutLevel::Init(int level) {
    InitAdditionalCarPerLevel(level);
    InitTotalLane(level);
    InitializeEntranceAndExits(level);
    InitializeWaypoints();
    if (level == 1)
        carsController->OpeningLevel(1);
    else
        carsController->InitializeCars(level, 2);
}

// Level 2 gets 4 cars and level 3 gets 8. From level 4 the field keeps its starting value, so with
// the default of 2, level 4 gets 10 and level 11 reaches the cap of 24.
void DriveOutLevel::InitAdditionalCarPerLevel(int level) {
    if (level <= 3) {
        m_AdditionalCarPerLevel = 4;
        m_TotalCarsToSpawn = m_AdditionalCarPerLevel * (level - 1);
    } else {
        m_TotalCarsToSpawn = std::clamp(m_AdditionalCarPerLevel * (level + 1), 0, 24);
    }
}

void DriveOutLevel::InitTotalLane(int level) {
    totalLane = lanePattern[(level - 1) % lanePattern.size()];
}

void DriveOutLevel::InitializeEntranceAndExits(int seed) {
    const int lanes = TotalLaneCount();
    // Ten cars on three lanes make 4, 3 and 3. When the share is at the cap the remainder is
    // dropped, or an exit would get a fifth car.
    const int perExit = std::clamp(m_TotalCarsToSpawn / lanes, 0, MAX_ADDITIONAL_CAR_PER_LANE);
    int extra = perExit == MAX_ADDITIONAL_CAR_PER_LANE ? 0 : m_TotalCarsToSpawn % lanes;
    RandomSeedNonRepeat draw(seed, 0, lanes - 1);
    const auto& connected = GetDriveOutConfig().waypointConnectIndices.at(static_cast<int>(totalLane)).indexList;

    for (int k = 0; k < std::ssize(entranceAndExits); ++k) {
        EntranceAndExit& exit = *entranceAndExits[k];
        // Skipped before the draw, so that such an exit uses up neither a colour nor an extra car.
        if (std::ranges::count(connected, exit.linkWaypoint->index) == 0)
            continue;
        exit.SetActive(true);
        exit.Init(static_cast<ColorType>(draw.GetRandomSeedNonRepeat()), extra-- > 0 ? perExit + 1 : perExit, seed + k);
    }
}

void DriveOutLevel::InitializeWaypoints() {
    for (Waypoint* waypoint : circleWaypoints)
        waypoint->Init();
}

void DriveOutLevel::SetCircleWaypointsPos() {
    for (size_t i = 0; i < circleWaypoints.size(); ++i) {
        const float angle = 2 * PI * i / circleWaypoints.size();
        const Vec3 position = Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
        circleWaypoints[i]->GetNode().SetPosition(position);
        if (i < carsController->cars.size())
            carsController->cars[i]->GetNode().SetPosition(position);
    }
}

} // namespace Vorn::DriveOut
