#pragma once

#include "ui/result/lose/LosePanel.h"

namespace Vorn {

class UIButtonDisable;

/// The lose layer of levels that are played with lives. It sells more of them, dearer after the level's first loss.
class LivesCollisionLevelLose : public LosePanel, public ILevelLoseLayer, public ILevelLoseResetLoseCount {
public:
    static constexpr int FIRST_PRICE = 20;
    static constexpr int LATER_PRICE = 40;
    static constexpr int LIVES_FOR_AD = 1;
    static constexpr int LIVES_FOR_GEMS = 2;

    LoseType loseStyle = LoseType::CarCrash;
    Ref<Button> btnContinueAds, btnRetry;
    Ref<UIButtonDisable> btnContinueGem, btnContinueGem2;
    Ref<Text> txtLevel;
    Ref<Node> firstLoseObj, secondLoseObj;
    int loseCount = 0;

    void Show(bool isShow) override;
    void SetGameOverType(LoseType loseType) override { loseStyle = loseType; }
    void ResetLoseCount() override { loseCount = 0; }

private:
    void Awake() override;
    void ShowGroupLose(const Node* group);
    void ContinueBtnFunction();
    void ContinueGem(int price);
    void Continue(int lives);
    void OnCarCrashRetry();
};

} // namespace Vorn
