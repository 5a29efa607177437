#pragma once

#include "ui/result/lose/ContinuePanel.h"

namespace Vorn {

/// The lose layer of the daily challenge.
class DailyChallengeLevelLose : public ContinueLayer {
public:
    Ref<Node> darkBG;

    void SetGameOverType(LoseType loseType) override;

private:
    void OnRewarded() override;
    void Retry() override;
};

} // namespace Vorn
