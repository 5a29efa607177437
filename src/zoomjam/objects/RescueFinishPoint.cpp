/*
 * Sets up the goal of a rescue level and keeps its marker bobbing. SetFinishPointData places the
 * marking and creates the object in need beside it, while SetMarker runs at each enabling and can
 * be repeated.
 */
#include "zoomjam/objects/RescueFinishPoint.h"

#include "core/config/GameConfig.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/board/ZoomjamLevelConfig.h"

namespace Vorn {
namespace {

constexpr float BOB_HEIGHT = 0.2f;
constexpr float BOB_SECONDS = 0.5f;

} // namespace

void RescueFinishPoint::SetFinishPointData(const Zoomjam::RescuePlan& plan, Node& parent, Vec3 position) {
    GetNode().SetLocalPosition(position);
    rescueObjectGridPos = plan.rescueObjectGridPos;
    if (plan.isFinishHorizontal)
        finishPoint->SetLocalEulerAngles({0, 0, 90});
    const ZoomjamLevelConfig& config = GetZoomjamLevelConfig();
    // Any type other than "RA" gets the burning house.
    const Template<>& inNeed = plan.finishType == "RA" ? config.templateVictim : config.templateBurningHouse;
    rescueFinishObject = inNeed.Instantiate(parent, GetZoomjamLevel().GetWorldPosFromGridPos(rescueObjectGridPos));
}

void RescueFinishPoint::SetMarker() {
    // The marker takes the camera's direction once and does not follow it afterwards.
    marker->SetRotation(LookRotation(Zoomjam::ZoomjamLevel::MainCamera().GetNode().Forward()));
    // Without this, each enabling would add another endless tween on the same height.
    Tweens::KillOwnedBy(*marker);
    Tweens::LocalMoveY(*marker, BOB_HEIGHT, BOB_SECONDS)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

} // namespace Vorn
