/*
 * Declares the config's fields with their size checks, and works out the lap that starts at each
 * waypoint.
 */
#include "modes/driveout/DriveOutConfig.h"

#include "engine/base/Record.h"
#include "modes/driveout/DriveOutLevel.h"
#include "modes/driveout/Waypoint.h"

#include <algorithm>

namespace Vorn::DriveOut {

void WaypointConnectIndex::Describe(Fields& fields) {
    FIELDS(fields, indexList);
}

void DriveOutConfig::Describe(Fields& fields) {
    FIELDS(fields, waypointConnectIndices, exitMaterials, colors, carMaterials, symbols);
    fields.Require(waypointConnectIndices.size() == totalLaneDict.size(), "waypointConnectIndices",
                   "must have an entry for each kind of roundabout");
    // Yellow is the last colour, with the value 6, so this is 7.
    constexpr size_t COLORS = static_cast<size_t>(ColorType::Yellow) + 1;
    const auto requireEveryColor = [&](size_t size, const char* name) {
        fields.Require(size == COLORS, name, "must have an entry for each of the seven colours");
    };
    requireEveryColor(exitMaterials.materials.size(), "exitMaterials");
    requireEveryColor(colors.size(), "colors");
    requireEveryColor(carMaterials.materials.size(), "carMaterials");
    requireEveryColor(symbols.size(), "symbols");
}

// Each entry is stored before the lap is turned by one, so with four waypoints entry 0 runs 0, 1,
// 2, 3 and entry 1 runs 1, 2, 3, 0. The positions are copies, so this has to run again after
// waypoints move.
void DriveOutConfig::GetWaypointPos(const DriveOutLevel& level) {
    std::vector<Vec3> lap;
    for (const Ref<Waypoint>& waypoint : level.circleWaypoints)
        lap.push_back(waypoint->GetNode().Position());
    waypointPosList.resize(lap.size());
    for (WaypointPosition& entry : waypointPosList) {
        entry.pos = lap;
        std::rotate(lap.begin(), lap.begin() + 1, lap.end());
    }
    SetDirtyAndSave();
}

} // namespace Vorn::DriveOut
