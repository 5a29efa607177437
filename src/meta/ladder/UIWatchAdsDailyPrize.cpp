/*
 * Offers one prize of the ad ladder and records its claim. Its state is worked out from the
 * profile each time: claimable when enough ads were watched today and the id is not in the claimed
 * list.
 */
#include "meta/ladder/UIWatchAdsDailyPrize.h"

#include "meta/home/ScreenHomeSaga.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/effects/EffectGroup.h"

#include <algorithm>

namespace Vorn {

void UIWatchAdsDailyPrize::Start() {
    btnClaim->onClick.Add(*this, &UIWatchAdsDailyPrize::ClaimBtnFunction);
}

bool UIWatchAdsDailyPrize::IsClaimed() const {
    return std::ranges::count(PlayerData().watchAdsDailyPrize, id) > 0;
}

bool UIWatchAdsDailyPrize::IsClaimable() const {
    return PlayerData().totalRewardWatchedToday >= indexUnlock && !IsClaimed();
}

void UIWatchAdsDailyPrize::RefreshUI() {
    // A prize not reached yet shows the disabled button together with the ready image; only a
    // claim swaps the images.
    btnClaim->SetInteractable(IsClaimable());
    SetActive(imgBtnDisable, !IsClaimable());
    SetActive(imgReady, !IsClaimed());
    SetActive(imgClaimed, IsClaimed());
}

void UIWatchAdsDailyPrize::ClaimBtnFunction() {
    // Recorded first, because both refreshes below read this list to update the button and the
    // home's badge.
    PlayerData().watchAdsDailyPrize.push_back(id);
    Effect().ShowEffect(EffectType::Gem, gemPrizeAmount, btnClaim->GetNode().Position(),
                        txtCurrentGem->GetNode().Position());
    RefreshUI();
    UI().GetScreenHomeSaga()->ShowUIWatchAdsDaily();
    Services().PushEvent(TrackingEvent::AdsDaily("claim_adsdaily"));
}

} // namespace Vorn
