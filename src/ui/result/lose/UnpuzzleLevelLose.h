#pragma once

#include "ui/result/lose/LosePanel.h"

namespace Vorn {

/// The lose layer of the escape board: more moves when they have run out, and only a retry when the cars are stuck.
class UnpuzzleLevelLose : public LosePanel, public ILevelLoseLayer, public ILevelLoseResetLoseCount {
public:
    static constexpr int EXTRA_ESCAPE_MOVES = 10;

    Ref<Text> txtLoseType;
    Ref<Node> objOutOfMoves, objStuck;
    Ref<Button> btnAddMoves, btnRetry, btnRetryStuck, btnHome;
    int addMovesBtnShowCount = 0;
    int outOfMovesCount = 0;
    int stuckCount = 0;

    void Show(bool isShow) override { SetActive(isShow); }
    void SetGameOverType(LoseType loseType) override;
    void ResetLoseCount() override { addMovesBtnShowCount = outOfMovesCount = stuckCount = 0; }

private:
    void Awake() override;
    void AddMoves();
    void Retry();
    void HomeBtnFunction();

    LoseType m_LoseType = LoseType::OutOfMoves;
};

} // namespace Vorn
