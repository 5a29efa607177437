#pragma once

#include "engine/canvas/input/Button.h"
#include "meta/wheel/RewardDisplay.h"

namespace Vorn {

/// The panel over the wheel that pays a spin's prize, once: plain, or doubled for an ad.
class ScreenLuckyWheelReward : public RewardDisplay {
public:
    Ref<Text> txtCurrentGold;
    Ref<Button> btnClaimReward;
    Ref<Button> btnClaimRewardAds;

    std::string TweenClaimRewardAds() const { return "TweenClaimRewardAds" + GetNode().Name(); }

    void Show(LuckyWheelRewardType type, int amount);

private:
    void Awake() override;
    void OnDisable() override;

    void ClaimRewardBtnFunction();
    void ClaimRewardAdsBtnFunction();
    void OnClaimReward(bool isDouble);
    void ClaimReward(LuckyWheelRewardType type, int amount, bool isDouble);

    LuckyWheelRewardType m_RewardType = LuckyWheelRewardType::Gold;
    int m_RewardAmount = 0;
};

} // namespace Vorn
