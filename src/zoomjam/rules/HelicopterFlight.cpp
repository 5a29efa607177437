/*
 * Moves an object off the board as one tween sequence: the helicopter flies in, takes the load as
 * its child and flies out with it. ShowTweenRemoveObject supplies the helicopter, the pick-up
 * point and the camera, and gives the sequence the object's own id.
 */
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
Vec3 GetHelicopterPos(float radius, const Camera& camera) {
    const float angle = Random::Range(0.0f, 2 * PI);
    return {radius * std::cos(angle), radius * std::sin(angle), camera.GetNode().Position().z};
}

} // namespace

// The callbacks hold both nodes by reference, so the nodes must live until the sequence ends.
Tween FlyOffWith(Node& helicopter, Node& load, Vec3 pickUp, const Camera& camera, Action finishCallback,
                 Action helicopterArriveCallback) {
    helicopter.SetPosition(GetHelicopterPos(ARRIVAL_RADIUS, camera));
    // At angle 0 this is 20 to the right at the camera's height, plus one step along its view.
    const Vec3 away = camera.GetNode().Forward() + GetHelicopterPos(DEPARTURE_RADIUS, camera);
    return Tweens::NewSequence(load)
        .Append(Tweens::Move(helicopter, pickUp, LEG_SECONDS))
        .AppendCallback([&helicopter, &load, helicopterArriveCallback] {
            // From here the second leg moves only the helicopter, and the load follows as its
            // child.
            load.SetParent(helicopter);
            Invoke(helicopterArriveCallback);
        })
        .Append(Tweens::Move(helicopter, away, LEG_SECONDS))
        .OnComplete([&helicopter, &load, finishCallback] {
            helicopter.SetActive(false);
            load.SetActive(false);
            Invoke(finishCallback);
        });
}

void ShowTweenRemoveObject(ZoomjamObject& obj, Action finishCallback, Action helicopterArriveCallback) {
    Node& load = obj.GetNode();
    FlyOffWith(GameAccess::GetZoomjamLevel().SpawnHelicopter(), load, load.Position(), ZoomjamLevel::MainCamera(),
               std::move(finishCallback), std::move(helicopterArriveCallback))
        .SetId(obj.TweenRemoveID());
}

} // namespace Vorn::Zoomjam
