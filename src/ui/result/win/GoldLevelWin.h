#pragma once

#include "ui/result/ResultPanel.h"

namespace Vorn {

/// A win layer that pays gold as the player leaves: as it stands, or doubled for a rewarded ad.
class GoldLevelWin : public ResultPanel, public ILevelWinLayer {
public:
    Ref<Button> btnGoldReward, btnNoThanks;
    /// The coins fly from this picture to that counter.
    Ref<Node> imgGoldReward;
    Ref<Text> txtCurrentGold;
    Ref<Text> txtGoldReward, txtGoldRewardBtn;
    /// Only the layers of levels that count for the race have one.
    Ref<Node> groupWinStreak;

    void Show(bool isShow) final;
    /// A player who closes the game on this screen keeps the level's gold, as its plain way on would have paid it.
    void OnApplicationQuit() override;

protected:
    /// An override calls this one first.
    void Awake() override;
    /// Runs when the plain offer has been set up.
    virtual void OnShow() {}
    /// The level's gold.
    virtual int Reward() const;
    virtual void WriteReward(int amount);
    virtual void ShowGoldButtons(bool isShow);

    /// The way on after the plain reward.
    virtual void NextBtnFunction() = 0;
    /// The way on after the doubled one, which has no interstitial.
    virtual void GoOn() = 0;
    /// Reports the ad that doubled it.
    virtual void PushBonusEvents() = 0;

    /// Whether the level pays gold at all.
    virtual bool OffersGold() const { return true; }
    /// Hides the buttons and credits the gold; `then` runs a moment after the first coin has reached the counter.
    void ShowEffectGetCoin(int amount, Action then);
    /// Whether the race has reached a point that its screen should show.
    static bool IsRaceScreenDue();
    static void ShowRaceScreen();
    /// The report of the saga and the escape levels.
    static void PushWinBonus();

private:
    void GoldRewardBtnFunction();

    bool m_IsPaid = false;
};

} // namespace Vorn
