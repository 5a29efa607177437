/*
 * Takes a train from one side of the view to the other, along rails it lays itself. ConfigureData
 * has to come first, because CreateRailway reads the notice board's cell, and Init comes last,
 * because it needs the stretched path and the world positions. From then on the board's signal
 * starts the run, and a linear tween carries the node to `endPos`.
 */
#include "zoomjam/objects/Train.h"

#include "core/config/GameConfig.h"
#include "engine/tween/Tweens.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/board/ZoomjamLevelConfig.h"
#include "zoomjam/grid/GridGeometry.h"
#include "zoomjam/objects/TrainNoticeBoard.h"

#include <fmt/format.h>

namespace Vorn::Zoomjam {
namespace {

/// The first cell from `cell` on that is out of view. A view that reaches the horizon has none, hence the limit.
Cell StepOutOfView(const ZoomjamLevel& level, Cell cell, Cell step) {
    for (size_t steps = 0; steps < 4 * MAX_BOARD_SIDE && level.IsGridPosVisible(cell); ++steps)
        cell += step;
    return cell;
}

} // namespace

void Train::ConfigureData(const TrainPlan& plan, Node& parent) {
    id = plan.id;
    countDownTime = plan.countDownTime;
    CreateNoticeBoard(plan, parent);
}

void Train::CreateNoticeBoard(const TrainPlan& plan, Node& parent) {
    noticeBoard = GetZoomjamLevelConfig().templateNoticeBoard.Instantiate(parent);
    noticeBoard->Init(plan.noticeGridPos, plan.noticeSide, plan.isNoticeHidden);
}

void Train::CreateRailway(Node& parent) {
    ExtendTravelPath();
    InstantiateRailway(parent);
}

void Train::ExtendTravelPath() {
    const ZoomjamLevel& level = GetZoomjamLevel();
    const Cell step = GetVectorObjectDirection(objDirection);
    // The start is pushed back against the travel direction, so the train waits out of view.
    gridPos = StepOutOfView(level, gridPos, -step);
    // With a step of (1, 0) and x = 12 as the first hidden cell, the run ends at x = 17.
    endGridPos = StepOutOfView(level, endGridPos, step) + END_GRID_POS_OFFSET * step;
    startPos = level.GetWorldPosFromGridPos(gridPos);
    endPos = level.GetWorldPosFromGridPos(endGridPos);
    // Reads `gridPos` and `endGridPos`, so both must already be stretched.
    path = GetStraightLinePoints();
    excludeEnvironmentTiles = path;
    excludeEnvironmentTiles.push_back(noticeBoard->gridPos);
}

void Train::InstantiateRailway(Node& parent) {
    const ZoomjamLevel& level = GetZoomjamLevel();
    const ZoomjamLevelConfig& config = GetZoomjamLevelConfig();
    const bool isVertical = GetVectorObjectDirection(objDirection).x == 0;
    for (Cell cell : path) {
        const Template<>& rails = level.IsRoad(cell) ? config.templateRailwayRoad : config.templateRailwayEmpty;
        Node& node = rails.Instantiate(parent, level.GetWorldPosFromGridPos(cell));
        node.SetName(fmt::format("Railway_{}_{}", cell.x, cell.y));
        node.SetLocalEulerAngles({0, 0, isVertical ? 90 : 0});
    }
}

void Train::Init() {
    GetNode().SetName(fmt::format("{}_{}_{}", objectType, gridPos.x, gridPos.y));
    GetNode().SetPosition(startPos);
    // A path length of 30 at 10 cells a second gives 3 seconds.
    totalMoveTime = static_cast<float>(GetPathLength(path)) / moveSpeed;
    noticeBoard->onCountdownComplete.Add(*this, &Train::OnStartMovement);
    OnStartCountdown();
}

void Train::OnStartCountdown() {
    // The flash is used up by one countdown, so the flag is cleared straight after.
    noticeBoard->SetTweenCountdownText(countDownTime, continueTxtEffect);
    continueTxtEffect = false;
}

void Train::OnStartMovement() {
    isMoving = true;
    // The id is what OnStopMovement and ResetTransform use to kill a run under way.
    Tweens::Move(GetNode(), endPos, totalMoveTime).SetEase(Ease::Linear).SetId(TweenMoveID()).OnComplete([this] {
        OnFinishMovement();
    });
}

void Train::OnFinishMovement() {
    isMoving = false;
    noticeBoard->ToggleLights(false);
}

void Train::OnStopMovement() {
    // This is exactly the red limit, so the countdown after a reset skips green.
    countDownTime = TrainNoticeBoard::RED_COUNTDOWN_TIME;
    isMoving = false;
    Tweens::Kill(TweenMoveID());
}

void Train::ResetTransform() {
    isMoving = false;
    Tweens::Kill(TweenMoveID());
    OnStartCountdown();
    GetNode().SetPosition(startPos);
}

// Only stores the values; they take effect when ResetTransform starts the countdown.
void Train::OnContinue(float time) {
    countDownTime = time;
    continueTxtEffect = true;
}

// The board goes first: it kills its countdown, which could otherwise start the run a second time.
void Train::OnLevelWin() {
    noticeBoard->OnLevelWin();
    OnStartMovement();
}

} // namespace Vorn::Zoomjam
