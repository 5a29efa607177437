#include "core/random/MathHelper.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "ui/UIGroup.h"
#include "ui/hud/HelperRow.h"
#include "ui/level/ScreenInGame.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/objects/ZoomjamObject.h"
#include "zoomjam/scenery/LensFit.h"
#include "zoomjam/scenery/RoadTile.h"

namespace Vorn::Zoomjam {
namespace {

using MathHelper::Remap;

/// However little stands on a board, the view is at least this wide, in cells.
constexpr float NARROWEST_VIEW = 6.5f;
/// From the centre of a cell in play to the edge of the view, and how high the things on it stand.
constexpr float CELL_MARGIN = 0.62f;
constexpr float OBJECT_HEIGHT = 0.8f;
/// More at the sides, so that one sees which streets go on.
constexpr float SIDE_MARGIN = 0.85f;

Bounds Enclose(std::span<const Vec3> points) {
    Bounds bounds{Vec3(INFINITY, INFINITY, 0), Vec3(-INFINITY, -INFINITY, 0)};
    for (Vec3 point : points) {
        bounds.min = glm::min(bounds.min, {point.x, point.y, 0});
        bounds.max = glm::max(bounds.max, {point.x, point.y, 0});
    }
    return bounds;
}

/// Every cell at which something stands, turns or stops.
Cells GetCellsInPlay(const BoardPlan& plan) {
    Cells cells;
    for (const VehiclePlan& vehicle : plan.vehicles) {
        cells.insert(cells.end(), vehicle.listGridOverlap.begin(), vehicle.listGridOverlap.end());
        cells.insert(cells.end(), vehicle.path.begin(), vehicle.path.end() - 1);
    }
    for (const ObjectPlan& obstacle : plan.obstacles)
        cells.push_back(obstacle.gridPos);
    for (const ObjectPlan& barrier : plan.barriers)
        cells.insert(cells.end(), {barrier.gridPos, barrier.endGridPos});
    for (const ObjectPlan& pedestrian : plan.pedestrians)
        cells.insert(cells.end(), {pedestrian.gridPos, pedestrian.endGridPos});
    for (const TrainPlan& train : plan.trains)
        cells.push_back(train.noticeGridPos);
    if (plan.rescue)
        cells.insert(cells.end(), {plan.rescue->gridPos, plan.rescue->endGridPos, plan.rescue->rescueObjectGridPos});
    return cells;
}

} // namespace

Vec3 ZoomjamLevel::GetPositionLookAt(const Camera& camera, Vec3 target) {
    const Vec3 forward = camera.GetNode().Forward();
    if (std::abs(forward.z) < 1e-6f)
        return target;
    return target + forward * ((camera.GetNode().Position().z - target.z) / forward.z);
}

void ZoomjamLevel::AdjustCameraToLevel() {
    std::vector<Vec3> objectPoints, roadPoints;
    for (const ZoomjamObject* object : listObject)
        objectPoints.push_back(object->GetNode().Position());
    for (const RoadTile* tile : m_ListRoadTile)
        roadPoints.push_back(tile->GetNode().Position());
    const Bounds objects = Enclose(objectPoints);
    const Vec2 size = objects.Size();

    // The lens is set for each board, so the last board's must not count.
    ZoomjamGroup& group = GetZoomjam();
    Tweens::Kill(group.TweenCameraID());
    Camera& camera = MainCamera();
    camera.lensShift = {0, 0};

    ScreenInGame& screen = *UI().GetScreenInGame();
    const Vec2 view = screen.GetGameViewSize();
    const bool isWide = size.x * view.y > size.y * view.x;
    camera.sensorSize.y = isWide ? Remap(2, 5, 58, 80, size.x) : Remap(5.5f, 9.5f, 72, 90, size.y);
    const float shift = Remap(0, 0.16f, 0, isWide ? -1.9f : -2, camera.lensShift.y);
    const float factor = isWide ? Remap(3.5f, 4.5f, 1, 1.28f, size.x) : Remap(6, 3, 1, 0.7125f, size.y);
    const float offset = Remap(0.5f, 0.46f, 0, isWide ? 0.4f : 0.65f, screen.GetGameViewCenter().y);

    const Vec3 target =
        size.x * size.y >= 2 ? objects.Center() : Lerp(Enclose(roadPoints).Center(), objects.Center(), 0.75f);
    const Vec3 lookAt = GetPositionLookAt(camera, target);
    camera.GetNode().SetPosition({0, shift * factor + offset + lookAt.y, lookAt.z});
    group.CacheCameraData(camera.sensorSize, camera.GetNode().Position());
    FitLensToLevel();
}

void ZoomjamLevel::FitLensToLevel() {
    const Bounds inPlay = Enclose(GetWorldPositions(GetCellsInPlay(m_Plan)));
    const float reach = std::max({-inPlay.min.x + SIDE_MARGIN, inPlay.max.x + SIDE_MARGIN, NARROWEST_VIEW / 2});
    const float top = inPlay.max.y + CELL_MARGIN;
    const ScreenInGame& screen = *UI().GetScreenInGame();
    const Rect view = screen.gameView->ScreenRect();
    m_FittedScreenSize = Screen::Size();
    const auto fitDownTo = [&](float bottom) {
        const Vec3 corners[] = {{-reach, bottom, 0}, {reach, bottom, 0}, {0, top, -OBJECT_HEIGHT}};
        FitLens(MainCamera(), corners, Rect::FromCorners(view.Min() / Screen::Size(), view.Max() / Screen::Size()));
    };
    const float bottom = inPlay.min.y - CELL_MARGIN;
    fitDownTo(bottom);
    // Where the helpers cannot stand beside the roads that leave the view below, a vehicle on one of them would vanish
    // under a button before it had left the board. The game view ends above the helpers, so the board is fitted down
    // to the lowest of its ways out: each is then seen as far as the board's edge.
    const HelperRow* helpers = screen.GetHelperRow();
    if (helpers && !helpers->HasRoomBeside(*this))
        fitDownTo(std::min(bottom, LowestWayOut()));
}

float ZoomjamLevel::LowestWayOut() const {
    float lowest = INFINITY;
    for (const RoadExit& exit : m_Plan.roads.Exits())
        for (Cell cell = exit.from; IsInsideBoard(cell, m_Plan.roads.BoardSize()); cell += exit.step)
            lowest = std::min(lowest, LevelObject().ToWorld(CalculatePosition(cell) - Vec3(0, 0.5f, 0)).y);
    return lowest;
}

void ZoomjamLevel::LateUpdate() {
    const bool isZoomed = MainCamera().sensorSize != GetZoomjam().cameraSensorSize;
    if (!listObject.empty() && m_FittedScreenSize != Screen::Size() && !isZoomed)
        FitLensToLevel();
}

} // namespace Vorn::Zoomjam
