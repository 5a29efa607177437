#pragma once

#include "core/GameBehaviour.h"

namespace Engine {
class Text;
}

namespace Vorn {

class UIButtonDisable;
class UICurrencyEffect;

/// Gives a few gems for a rewarded ad, and then counts down to the next offer.
class UIClaimGemAds : public GameBehaviour {
public:
    static constexpr int GEMS = 20;
    static constexpr int WAIT_HOURS = 8;

    void RefreshUI();
    void ClaimBtnFunction();

    Ref<Node> claimableObj;
    Ref<Node> disableObj;
    Ref<Text> txtTimeCountdown;
    Ref<UIButtonDisable> claimBtn;
    Ref<UICurrencyEffect> currencyEffect;

private:
    void Awake() override;
    void OnEnable() override { RefreshUI(); }
    void OnDisable() override;
    void CountDown(float seconds);

    std::string m_TweenCountdown;
};

} // namespace Vorn
