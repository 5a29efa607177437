#pragma once

#include "zoomjam/objects/ZoomjamObject.h"

namespace Vorn {
class TrainNoticeBoard;
}

namespace Vorn::Zoomjam {

struct TrainPlan;

/// Runs once across the whole view when its crossing board has counted down, and crashes every vehicle that it meets,
/// parked or not. Its node is its front, and `startPos` and `endPos` are world positions.
class Train : public ZoomjamObject {
public:
    /// How many cells the run goes on beyond the view.
    static constexpr int END_GRID_POS_OFFSET = 5;

    int id = 0;
    /// The seconds of the next countdown.
    float countDownTime = 0;
    float totalMoveTime = 0;
    Cells path;
    /// The cells on which no scenery may stand.
    Cells excludeEnvironmentTiles;
    Ref<TrainNoticeBoard> noticeBoard;
    /// The next countdown starts with a flash.
    bool continueTxtEffect = false;
    /// Cells a second.
    float moveSpeed = 10;

    /// Also makes the crossing board under `parent`.
    void ConfigureData(const TrainPlan& plan, Node& parent);
    /// Stretches the run across the view and lays its rails. The camera must be fitted.
    void CreateRailway(Node& parent);
    /// Takes its place beyond the view and starts the countdown.
    void Init();

    void OnStartCountdown();
    void OnStartMovement();
    void OnFinishMovement();
    /// Halts it; after a reset it comes again with the shortest warning.
    void OnStopMovement();
    void ResetTransform() override;
    /// Sets the countdown that follows the next reset.
    void OnContinue(float time);
    /// Comes at once.
    void OnLevelWin();

private:
    void CreateNoticeBoard(const TrainPlan& plan, Node& parent);
    void ExtendTravelPath();
    void InstantiateRailway(Node& parent);
};

} // namespace Vorn::Zoomjam
