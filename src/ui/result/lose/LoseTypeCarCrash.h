#pragma once

#include "ui/result/lose/ContinuePanel.h"

namespace Vorn {

/// The saga's offer after a crash into a vehicle, a barrier or a pedestrian.
class LoseTypeCarCrash : public ContinuePanel {
public:
    Ref<Node> objCanContinue, objOnlyRetry;
    /// Says that a retry costs a life.
    Ref<Node> objLivesToPlay;
    Ref<Button> btnCarCrashOnlyRetry;

    /// Without the gem shop, only a `loseCount` of 0 gets the offer.
    void SetGameOverType(LoseType loseType, int loseCount);

private:
    void Awake() override;
    void OnRewarded() override { PushCrashReward(loseStyle); }
    void Retry() override;
    static void FullAdsRetryCallback();
};

} // namespace Vorn
