#pragma once

#include "ui/result/lose/ContinuePanel.h"

namespace Vorn {

/// The lose layer of the daily challenge. It keeps no count within a level, so a new game has nothing to reset.
class DailyChallengeLevelLose : public ContinueLayer, public ILevelLoseResetLoseCount {
public:
    Ref<Node> darkBG;

    void SetGameOverType(LoseType loseType) override;
    void ResetLoseCount() override {}

private:
    void OnRewarded() override;
    void Retry() override;
};

} // namespace Vorn
