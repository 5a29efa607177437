#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/Button.h"

namespace Vorn {

/// The player's share of the gold at the finish, which a video doubles.
class FinishWinStreakPrize : public GameBehaviour {
public:
    /// Notes the prize and the length of the race. Call it before the finish is recorded: after that the profile
    /// speaks of the next race.
    void Award();
    void Show();
    /// Pays, without any show, a prize that was awarded and not yet claimed.
    void PayUnclaimed();

    Ref<Node> groupBtn;
    Ref<Node> rewardGold;
    Ref<Button> btnClaimRewardAds, btnNext;
    Ref<Text> txtGoldReward, txtGoldRewardAds, txtLevelFlag, txtCarLeft;

protected:
    void Awake() override;

private:
    void NextBtnFunction();
    void ClaimRewardAdsBtnFunction();
    void ClaimReward(int amount);
    void WriteReward(int amount);

    int m_GoldReward = 0;
    int m_WinsNeeded = 0;
    bool m_IsOwed = false;
};

} // namespace Vorn
