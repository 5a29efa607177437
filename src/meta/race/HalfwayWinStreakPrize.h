#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/Button.h"

namespace Vorn {

/// The gift at half the wins: a helper that the player is short of, or else gold.
class HalfwayWinStreakPrize : public GameBehaviour {
public:
    enum RewardType { REWARD_GOLD, REWARD_HELPER_HELICOPTER, REWARD_HELPER_HINT };
    static constexpr int GOLD_AMOUNT = 50;

    void Show();
    /// Pays, without any show, a gift that is still on offer.
    void PayUnclaimed();

    Ref<Button> btnClaimReward;
    Ref<Node> rewardHelicopter, rewardHint, rewardGold;
    Ref<Text> txtLevelPrize, txtLevelFlag, txtCarLeft;

protected:
    void Awake() override;

private:
    void ClaimRewardBtnFunction();
    void GiveHelper() const;

    RewardType m_RewardType = REWARD_GOLD;
    bool m_IsOwed = false;
};

} // namespace Vorn
