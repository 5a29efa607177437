#pragma once

#include "ui/result/lose/GemOffer.h"

namespace Vorn {

/// The saga's offer after a train crash: it holds the trains back, and for longer with every crash of the level.
class LoseTypeTrainCrash : public GemOffer {
public:
    /// The offer without the gem shop, and with it.
    Ref<Node> objContinueAds, objContinueGem;
    Ref<Button> btnContinue, btnRetry;
    Ref<Text> txtBonusTimeAds, txtBonusTimeGem;

    /// `loseCount` is 1 for the level's first train crash.
    void SetGameOverType(LoseType loseType, int loseCount);

private:
    void Awake() override;
    void ShowContinueType(const Node* offer);
    void Continue() override;
    void ContinueRewardEvent() override;
    void ContinueEvent(bool isGem, bool buySuccess) override;
    void OnCarCrashRetry();

    /// In seconds.
    int m_BonusTime = 0;
};

} // namespace Vorn
