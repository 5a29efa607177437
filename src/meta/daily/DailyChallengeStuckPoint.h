#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/input/Button.h"

namespace Vorn {

/// A spot on the daily map: a jam that calls for the player, or the mark of one cleared.
class DailyChallengeStuckPoint : public GameBehaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> stuckPointRect;
    Ref<Node> stuckPointCar, stuckPointCleared;
    Ref<RectTransform> notificationRect;
    Ref<Button> btn;
    /// What the profile notes when the spot's level is won.
    int id = 0;

    std::string TweenShakeID() const { return "TweenShake" + GetNode().Name(); }

    /// The first time of a day, the spot fades in after the delay.
    void SetStuckPointState(bool isCleared, float delay);
    void ResetDailyData() { m_IsOpenFirstTime = true; }

protected:
    void OnDisable() override { StopWiggle(); }

private:
    void StopWiggle();

    bool m_IsOpenFirstTime = true;
};

} // namespace Vorn
