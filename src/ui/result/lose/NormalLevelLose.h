#pragma once

#include "ui/result/lose/LosePanel.h"

namespace Vorn {

class LoseTypeCarCrash;
class LoseTypeTrainCrash;

/// The saga's lose layer, which has one panel for each kind of loss.
class NormalLevelLose : public LosePanel, public ILevelLoseLayer, public ILevelLoseResetLoseCount {
public:
    Ref<Node> objOutOfMoves, objDontHitObstacle;
    Ref<LoseTypeCarCrash> objCarCrash;
    Ref<LoseTypeTrainCrash> objTrainCrash;
    Ref<Button> btnHome;
    /// No loss raises it, so every crash gets the offer to continue.
    int carCrashLoseCount = 0;
    int trainCrashLoseCount = 0;

    void Show(bool isShow) override;
    void SetGameOverType(LoseType loseType) override;
    void ResetLoseCount() override { carCrashLoseCount = trainCrashLoseCount = 0; }

private:
    void Awake() override;
    void ShowGroupObj(const Node* panel);
    static void HomeBtnFunction();
};

} // namespace Vorn
