/*
 * Draws the ad ladder from today's count of watched ads: steps, countdown, bar, marker and prizes.
 * It draws on Show, and again when the daily reset event arrives while the popup is open.
 */
#include "meta/ladder/PopUpWatchAdsDaily.h"

#include "engine/canvas/CanvasTweens.h"
#include "meta/home/HomeTweens.h"
#include "meta/ladder/AdLadder.h"

namespace Vorn {

namespace {

constexpr float CLIMB_SECONDS = 0.25f;

} // namespace

void PopUpWatchAdsDaily::Start() {
    Observe(EventList::GamePlay::RESET_WATCH_ADS_DAILY, [this] {
        if (IsShow())
            OnShow();
    });
}

void PopUpWatchAdsDaily::OnDisable() {
    Tweens::Kill(TweenResetWatchAdsDailyTime());
}

void PopUpWatchAdsDaily::Show() {
    BasePopup::Show();
    OnShow();
}

void PopUpWatchAdsDaily::OnShow() {
    const int watched = PlayerData().totalRewardWatchedToday;
    // One index reads both lists, so they must match in length. With 3 ads watched, steps 0 to 2
    // are lit.
    for (int i = 0; i < std::ssize(levelNode); i++) {
        SetActive(levelNode[i], i < watched);
        SetActive(levelNodeDark[i], i >= watched);
    }
    HomeTweens::CountDown(*txtResetTime, PlayerData().resetWatchAdsDailyTime, TweenResetWatchAdsDailyTime(),
                          "Reset in ");

    // Without the cast, integer division would give zero below the top step. Halfway, 0.5 puts the
    // marker at -415 + 0.5 * 820 = -5.
    const float climbed = static_cast<float>(watched) / AdLadder::STEPS;
    Tweens::FillAmount(*levelBarFill, climbed, CLIMB_SECONDS);
    Tweens::AnchoredMoveY(imgCheckpoint->GetRectTransform(), Lerp(LOW_POS_Y, HIGH_POS_Y, climbed), CLIMB_SECONDS);
    smallPrize->RefreshUI();
    bigPrize->RefreshUI();
}

} // namespace Vorn
