#pragma once

#include "ui/result/win/GoldLevelWin.h"

namespace Vorn {

class UITextCountAnimation;

/// The win layer of a rescue level. It turns the seconds left into gold, and brings its buttons when that is done.
class RescueLevelWin : public GoldLevelWin {
public:
    Ref<UITextCountAnimation> txtTimeBonus;
    /// Counts in `txtGoldReward`.
    Ref<UITextCountAnimation> goldCount;

    /// Leaves for the race when that is due, else for the saga map.
    static void ShowScreenHome();

private:
    void Awake() override;
    void OnShow() override;
    int Reward() const override;
    void WriteReward(int amount) override;
    void NextBtnFunction() override { LeaveByInterstitial("next_rescue", ShowScreenHome); }
    void GoOn() override { ShowScreenHome(); }
    void PushBonusEvents() override;

    void TurnTimeIntoGold();
};

} // namespace Vorn
