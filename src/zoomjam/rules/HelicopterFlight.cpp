#include "zoomjam/rules/HelicopterFlight.h"

#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/objects/ZoomjamObject.h"

namespace Vorn::Zoomjam {
namespace {

constexpr float LEG_SECONDS = 1.5f;
constexpr float ARRIVAL_RADIUS = 30;
constexpr float DEPARTURE_RADIUS = 20;

/// A random point on a circle about the board's middle, as high up as the camera.
Vec3 GetHelicopterPos(float radius) {
    const float angle = Random::Range(0.0f, 2 * PI);
    return {radius * std::cos(angle), radius * std::sin(angle), ZoomjamLevel::MainCamera().GetNode().Position().z};
}

} // namespace

void ShowTweenRemoveObject(ZoomjamObject& obj, Action finishCallback, Action helicopterArriveCallback) {
    Node& helicopter = GameAccess::GetZoomjamLevel().SpawnHelicopter();
    Node& load = obj.GetNode();
    helicopter.SetPosition(GetHelicopterPos(ARRIVAL_RADIUS));
    const Vec3 away = ZoomjamLevel::MainCamera().GetNode().Forward() + GetHelicopterPos(DEPARTURE_RADIUS);
    // Most of the way lies outside the view, so the flight is slowest near the board.
    Tweens::NewSequence(obj)
        .SetId(obj.TweenRemoveID())
        .Append(Tweens::Move(helicopter, load.Position(), LEG_SECONDS).SetEase(Ease::OutCubic))
        .AppendCallback([&helicopter, &load, helicopterArriveCallback] {
            load.SetParent(helicopter);
            Invoke(helicopterArriveCallback);
        })
        .Append(Tweens::Move(helicopter, away, LEG_SECONDS).SetEase(Ease::InCubic))
        .OnComplete([&helicopter, &load, finishCallback] {
            helicopter.SetActive(false);
            load.SetActive(false);
            Invoke(finishCallback);
        });
}

} // namespace Vorn::Zoomjam
