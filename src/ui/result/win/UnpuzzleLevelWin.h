#pragma once

#include "ui/result/win/GoldLevelWin.h"

namespace Vorn {

/// The win layer of the escape board.
class UnpuzzleLevelWin : public GoldLevelWin {
public:
    /// Leaves for the escape map when the next level is still locked. False when it can start instead.
    static bool IsShowScreenEscape();

private:
    void NextBtnFunction() override;
    void GoOn() override;
    void PushBonusEvents() override { PushWinBonus(); }
};

} // namespace Vorn
