#pragma once

#include "ui/result/lose/ContinuePanel.h"

namespace Vorn {

/// The lose layer of a rescue level. Once its time is up, the level can only be tried again.
class RescueLevelLose : public ContinueLayer {
public:
    Ref<Node> objCanContinue, objOnlyRetry;
    Ref<Button> btnOnlyRetry;

    void SetGameOverType(LoseType loseType) override;

private:
    void Awake() override;
    void ShowObjContinue(const Node* group);
    void OnRewarded() override;
    void Retry() override;
};

} // namespace Vorn
