/*
 * Sells a continue for gems or a rewarded ad and leaves the resuming and the reports to the
 * derived offer. PrepareOffer should run at each new loss, as it clears the popup and shade that a
 * failed purchase leaves open.
 */
#include "ui/result/lose/GemOffer.h"

#include "core/flow/GamePlayGroup.h"
#include "ui/widgets/UIButtonDisable.h"
#include "ui/widgets/UIBuyGemPopUp.h"

namespace Vorn {

void GemOffer::Awake() {
    OnPayingClick(*btnContinueAds, [this] { ContinueAds(); });
    OnPayingClick(*btnContinueGem->btn, [this] { ContinueGem(PRICE); });
    OnClick(*btnEnergyBar, [this] { ShowBuyGemPopUp(); });
}

void GemOffer::PrepareOffer() {
    buyGemPopUp->OnDisplay();
    SetActive(darkBG, false);
    ShowUIWatchAdsDaily();
}

void GemOffer::ContinueAds() {
    LeaveByRewardAd([this] {
        ContinueRewardEvent();
        Continue();
        ContinueEvent(false, true);
        // Counted only here, so an ad that is broken off does not use up the daily limit.
        GetGamePlayData().IncreaseTotalAdsWatchedToday();
    });
}

void GemOffer::ContinueGem(int price) {
    // With a price of 20, a player with 20 gems pays and keeps 0; one with 19 gets the buy-gems
    // panel.
    const bool canPay = PlayerData().gem >= price;
    if (canPay) {
        // No ad helper is involved here, so the way out is marked by hand, before the gems go, or
        // a second press could pay twice.
        BeginLeaving();
        PlayerData().SetGem(PlayerData().gem - price);
        Continue();
    } else {
        ShowBuyGemPopUp();
    }
    ContinueEvent(true, canPay);
}

void GemOffer::ShowBuyGemPopUp() {
    SetActive(darkBG, true);
    buyGemPopUp->Show();
}

void GemOffer::ShowUIWatchAdsDaily() {
    // Without the limit both controls stay as they are.
    if (!GetGame().isLimitRewardAds)
        return;
    const bool isAdLeft = PlayerData().totalRewardWatchedToday < GamePlayData::MAX_ADS_A_DAY;
    SetActive(btnContinueAds, isAdLeft);
    SetActive(imgTimesLeft, isAdLeft);
}

} // namespace Vorn
