/*
 * Switches a spot between its jam and its cleared mark, wiggles the notification of a jam without
 * end, and fades the spot in once per reset.
 */
#include "meta/daily/DailyChallengeStuckPoint.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/platform/Random.h"

namespace Vorn {

void DailyChallengeStuckPoint::SetStuckPointState(bool isCleared, float delay) {
    SetActive(stuckPointCar, !isCleared);
    SetActive(stuckPointCleared, isCleared);
    StopWiggle();
    if (!isCleared) {
        // Random swings keep neighbouring spots from wiggling in step.
        const Vec3 swing{0, 0, Random::Range(10, 30)};
        Tweens::NewSequence(*this)
            .SetId(TweenShakeID())
            .Append(Tweens::PunchRotation(notificationRect->GetNode(), swing, 1, Random::Range(3, 7)))
            .AppendInterval(1)
            .SetLoops(Tween::FOREVER, LoopType::Yoyo);
    }
    // The flag is cleared as it is read, so later redraws skip the fade until ResetDailyData.
    if (std::exchange(m_IsOpenFirstTime, false)) {
        canvasGroup->alpha = 0;
        Tweens::Delay(*this, delay, [this] { Tweens::Fade(*canvasGroup, 1, 0.5f); });
    }
}

void DailyChallengeStuckPoint::StopWiggle() {
    Tweens::Kill(TweenShakeID());
    // A killed punch leaves the node at whatever angle it had reached.
    notificationRect->GetNode().SetLocalRotation(Euler({0, 0, 0}));
}

} // namespace Vorn
