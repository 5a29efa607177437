/*
 * Runs endless tweens on a car picture while it is enabled. The body and all the wheels share one
 * id, so a single kill on disabling stops them together.
 */
#include "ui/result/CarImageTween.h"

#include "engine/tween/Tweens.h"

namespace Vorn {

void CarImageTween::OnEnable() {
    Tweens::ShakePosition(rectCar->GetNode(), 0.5f, {.strength = {0.25f, 1, 0}})
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER)
        .SetId(TweenCarIdleID());
    for (const Ref<RectTransform>& wheel : imgWheels) {
        // Every start begins from the same angle, whatever the last run left behind.
        wheel->GetNode().SetLocalRotation(Euler(Vec3(0)));
        // One full turn takes 2 seconds at an even speed, and each loop carries on from the last.
        Tweens::LocalRotate(wheel->GetNode(), Vec3(0, 0, -360), 2, RotateMode::Beyond360)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::FOREVER, LoopType::Incremental)
            .SetId(TweenCarIdleID());
    }
}

void CarImageTween::OnDisable() {
    Tweens::Kill(TweenCarIdleID());
}

} // namespace Vorn
