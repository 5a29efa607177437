/*
 * Makes the rules' effects from the level's templates. Each is created inactive, put in place and
 * only then switched on, so it never plays at the template's position. The brief ones share
 * ShowBriefly, while a wreck's smoke is held by its vehicle until it is cleared.
 */
#include "zoomjam/rules/BoardEffects.h"

#include "core/config/GameConfig.h"
#include "engine/tween/Tweens.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "ui/widgets/Utilities.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/board/ZoomjamLevelConfig.h"
#include "zoomjam/vehicle/Car.h"
#include "zoomjam/vehicle/CarParticle.h"

namespace Vorn::Zoomjam::BoardEffects {
namespace {

constexpr float EFFECT_SECONDS = 1;

const ZoomjamLevelConfig& Templates() {
    return GameAccess::GetZoomjamLevelConfig();
}

Node& LevelRoot() {
    return GameAccess::GetZoomjamLevel().LevelObject();
}

} // namespace

// `place` is called before this returns and is not kept, so callers may capture locals by
// reference.
void ShowBriefly(const Template<>& effect, Node& parent, const std::function<Vec3(Vec3 own)>& place) {
    Node& node = effect.InstantiateInactive(parent);
    node.SetPosition(place(node.LocalPosition()));
    node.SetActive(true);
    Tweens::Delay(node, EFFECT_SECONDS, [&node] { node.Destroy(); });
}

void ShowExit(const Template<>& effect, Node& parent, const Node& vehicle) {
    // The view's top edge is where the nose leaves it; its other edges have a margin.
    const Vec3 heading = vehicle.Up();
    // A vehicle at (2, 9) heading up gets its effect at (2, 8.5), one heading down at its own
    // position, and one heading sideways 0.1 behind it. The 0.1 limits keep a slight tilt from
    // counting as up or down.
    const float back = heading.y > 0.1f ? 0.5f : heading.y < -0.1f ? 0 : 0.1f;
    const Vec3 place = vehicle.Position() - heading * back;
    // Keeps the template's own depth and takes only x and y from the vehicle.
    ShowBriefly(effect, parent, [&](Vec3 own) { return Vec3(place.x, place.y, own.z); });
}

void HandleCarExitParticle(const Car& car) {
    ShowExit(Templates().templateCarOutParticle, LevelRoot(), car.GetNode());
}

void HandleCollisionEffect(Vec3 hitPos) {
    ShowBriefly(Templates().templateCarHitParticle, LevelRoot(), [&](Vec3) { return hitPos; });
}

void SpawnParticleExplode(const Car& car) {
    // The template's position is read as an offset in the vehicle's space, but the effect hangs on
    // the level and does not follow the vehicle.
    ShowBriefly(Templates().templateCarExplodeParticle, LevelRoot(),
                [&](Vec3 own) { return car.GetNode().ToWorld(own); });
}

void SpawnCarDeadSmoke(Car& car) {
    Ref<Node>& smoke = car.carParticle->fxDeadSmoke;
    // One smoke for each vehicle, however often it is hit.
    if (smoke)
        return;
    smoke = Templates().templateCarSmokeDeadParticle.InstantiateInactive(car.GetNode());
    // Uses the template's local rotation as the world rotation, so the smoke does not turn with
    // the vehicle.
    smoke->SetRotation(smoke->LocalRotation());
    smoke->SetActive(true);
}

void KillCarDeadSmoke() {
    // The reference is emptied as the smoke is destroyed, so a later crash can make a new one.
    for (Car* car : GameAccess::GetZoomjamLevel().listCar)
        if (Node* smoke = std::exchange(car->carParticle->fxDeadSmoke, nullptr))
            smoke->Destroy();
}

void HandleLivesLostEffect(const Car& car) {
    UIGroup& ui = GameAccess::UI();
    Node& heart = Templates().templateHeartLostParticle.InstantiateInactive(ui.GetScreenInGame()->GetNode());
    // The heart's parent is a screen, so the vehicle's world position has to be converted to the
    // canvas.
    RectTransform::Of(heart).SetAnchoredPosition(
        Utilities::ConvertWorldToRectTransform(*ui.canvas, ZoomjamLevel::MainCamera(), car.GetNode().Position()));
    heart.SetActive(true);
}

} // namespace Vorn::Zoomjam::BoardEffects
