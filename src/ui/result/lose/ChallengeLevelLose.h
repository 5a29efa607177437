#pragma once

#include "engine/canvas/Image.h"
#include "ui/result/lose/ContinuePanel.h"

namespace Vorn {

/// The lose layer of both challenge ladders. Continuing after a time-up buys more time; without the gem shop that offer
/// stands for a few seconds only.
class ChallengeLevelLose : public ContinueLayer, public ILevelLoseResetLoseCount {
public:
    static constexpr int BONUS_SECONDS = 45;

    Ref<Button> btnAddTime;
    Ref<Text> txtAddTime, txtTimeLimit;
    Ref<Image> imgCircleTimeLimit;
    /// Holds the ring and its digits.
    Ref<Node> imgTimer;
    Ref<Node> darkBG;
    /// Says what the gem offer adds after a time-up.
    Ref<Node> objTimeBonus;

    void Show(bool isShow) override;
    void SetGameOverType(LoseType loseType) override;
    void ResetLoseCount() override { m_TimeBonusCount = 0; }

private:
    void Awake() override;
    void OnDisable() override;
    void ShowContinueType(const Node* control) override;
    void OnRewarded() override;
    void Retry() override;
    bool HasTimedOffer() const { return loseStyle == LoseType::TimeUp && !GetGame().hasGemShop; }
    void TimeUpDisplay();
    void AddTimeIfUp() const;
    std::string TweenChallengeLoseID() const { return "TweenChallengeLoseID" + GetNode().Name(); }

    int m_TimeBonusCount = 0;
};

} // namespace Vorn
