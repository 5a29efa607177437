#pragma once

#include "ui/result/win/GoldLevelWin.h"

namespace Vorn {

/// The win layer of the daily challenge, which leads back to the day's map.
class DailyChallengeLevelWin : public GoldLevelWin {
private:
    void NextBtnFunction() override;
    void GoOn() override;
    void PushBonusEvents() override;
};

} // namespace Vorn
