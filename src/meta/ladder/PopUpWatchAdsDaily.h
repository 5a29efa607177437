#pragma once

#include "meta/ladder/UIWatchAdsDailyPrize.h"
#include "ui/screen/BasePopup.h"

namespace Vorn {

/// Shows how far today's rewarded ads have climbed the ladder. GamePlayData counts them and resets the count.
class PopUpWatchAdsDaily : public BasePopup {
public:
    /// The marker's height on the top step, and with no ad watched.
    static constexpr float HIGH_POS_Y = 405;
    static constexpr float LOW_POS_Y = -415;

    /// Each step lit, and unlit; lowest first.
    std::vector<Ref<Image>> levelNode, levelNodeDark;
    Ref<Image> imgCheckpoint;
    Ref<Image> levelBarFill;
    Ref<Text> txtResetTime;
    Ref<UIWatchAdsDailyPrize> smallPrize, bigPrize;

    void Show() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    std::string TweenResetWatchAdsDailyTime() const { return "TweenResetWatchAdsDailyTime" + GetNode().Name(); }
    void OnShow();
};

} // namespace Vorn
