#pragma once

#include "ui/result/ResultPanel.h"

namespace Vorn {

/// The win layer of both challenge ladders. Odd levels pay helicopters and even ones hints: one on the hard ladder, two
/// on the crazy one.
class ChallengeLevelWin : public ResultPanel, public ILevelWinLayer {
public:
    Ref<Button> btnNext;
    /// The helicopter, and the hint.
    Ref<Node> imgFirstReward, imgSecondReward;
    Ref<Text> txtFirstReward, txtSecondReward;

    void Show(bool isShow) override;

private:
    void Awake() override;
    void NextBtnFunction();
};

} // namespace Vorn
