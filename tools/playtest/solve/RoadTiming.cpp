#include "playtest/solve/RoadTiming.h"

#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/grid/GridGeometry.h"
#include "zoomjam/objects/Barrier.h"
#include "zoomjam/objects/Pedestrian.h"
#include "zoomjam/objects/Train.h"
#include "zoomjam/objects/TrainNoticeBoard.h"
#include "zoomjam/vehicle/Car.h"
#include "zoomjam/vehicle/CarInfo.h"

#include <algorithm>

namespace Playtest {
namespace {

using namespace Vorn;
using namespace Vorn::Zoomjam;

/// Covers the frames that a tap takes, and the corners that a drive cuts.
constexpr float SPARE_SECONDS = 0.1f;
/// From a pedestrian to the centre of a cell that a vehicle may pass.
constexpr float SAFE_DISTANCE = 0.7f;

/// When some part of the vehicle is on a cell, in seconds from its start.
struct Passage {
    Cell cell;
    float from;
    float until;
};

bool Meets(const Pedestrian& pedestrian, const Passage& passage) {
    // A walk is so slow that it cannot cross the cell between the two moments.
    const Vec3 centre = GameAccess::GetZoomjamLevel().CalculatePosition(passage.cell);
    return std::ranges::any_of(std::array{passage.from, passage.until}, [&](float time) {
        const Vec3 apart = glm::abs(pedestrian.PositionIn(time) - centre);
        return std::max(apart.x, apart.y) < SAFE_DISTANCE;
    });
}

bool Meets(const Barrier& barrier, const Passage& passage) {
    const float untilToggle = barrier.TimeUntilToggle();
    if (barrier.isGetOut || std::isinf(untilToggle) || !ContainsCell(barrier.listGridOverlap, passage.cell))
        return false;
    return barrier.IsOpen() ? passage.until > untilToggle : passage.from < untilToggle;
}

bool Meets(const Train& train, const Passage& passage) {
    const float start = train.isMoving ? 0 : train.noticeBoard->RemainingTime();
    return passage.until > start && passage.from < start + train.totalMoveTime &&
           ContainsCell(train.path, passage.cell);
}

template <class Hazard>
bool MeetsAny(const std::vector<Ref<Hazard>>& hazards, const Passage& passage) {
    return std::ranges::any_of(hazards, [&](const Hazard* hazard) { return Meets(*hazard, passage); });
}

} // namespace

bool IsSafeMoment(const Car& car) {
    const ZoomjamLevel& level = GameAccess::GetZoomjamLevel();
    // Whoever is parked on a train's rails cannot wait for it to pass.
    std::vector<Ref<Train>> trains = level.listTrain;
    std::erase_if(trains, [&](const Train* train) { return car.IsOverlapPath(train->path); });

    const auto length = static_cast<float>(car.listGridOverlap.size());
    float distance = 0;
    for (Cell cell : GetCrossedCells(car.carInfo->path)) {
        const Passage passage{cell, std::max(0.0f, (distance - 1) / car.moveSpeed - SPARE_SECONDS),
                              (distance + length) / car.moveSpeed + SPARE_SECONDS};
        if (MeetsAny(level.listPedestrian, passage) || MeetsAny(level.listBarrier, passage) ||
            MeetsAny(trains, passage))
            return false;
        ++distance;
    }
    return true;
}

} // namespace Playtest
