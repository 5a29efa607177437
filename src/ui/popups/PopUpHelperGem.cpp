/*
 * Sells a single use of a helper and charges for it only once the helper has acted. Gems and ads
 * both go through HelperFunction, which closes the popup, runs the helper and counts the use. That
 * count picks the offer shown next, so a use paid for by an ad also moves the price from 20 to 40.
 */
#include "ui/popups/PopUpHelperGem.h"

#include "core/flow/GamePlayGroup.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "ui/widgets/UIButtonDisable.h"
#include "ui/widgets/UIBuyGemPopUp.h"

namespace Vorn {

void PopUpHelperGem::Show() {
    BasePopup::Show();
    RefreshUI();
    buyGemPopUp->OnDisplay();
    if (GetGame().isLimitRewardAds) {
        SetActive(imgTimesLeft, true);
        // At the limit itself the button is already hidden. Without the limit flag, neither the
        // button nor the note is touched here.
        SetActive(btnUseHelperAds, PlayerData().totalRewardWatchedToday < GamePlayData::MAX_ADS_A_DAY);
    }
}

void PopUpHelperGem::ShowHelperUse(const Node* offer) {
    for (Node* candidate : {firstUseObj, secondUseObj})
        SetActiveObjectIfMatch(candidate, offer);
}

void PopUpHelperGem::Awake() {
    BasePopup::Awake();
    btnEnergyBar->onClick.Add(*buyGemPopUp, &UIBuyGemPopUp::Show);
    btnUseHelper->btn->onClick.Add(*this, [this] { PayGems(FIRST_USE_PRICE); });
    btnUseHelper2->btn->onClick.Add(*this, [this] { PayGems(LATER_USE_PRICE); });
    btnUseHelperAds->onClick.Add(*this, &PopUpHelperGem::WatchAd);
}

void PopUpHelperGem::PayGems(int amount) {
    // Checked before the helper runs, because the helper's effect comes ahead of the payment.
    if (PlayerData().gem < amount)
        return buyGemPopUp->Show();
    // A helper that found nothing to act on ends the sale here with the gems untouched, though the
    // popup has closed.
    if (!HelperFunction())
        return;
    EventHelperFunction(false);
    PlayerData().SetGem(PlayerData().gem - amount);
}

void PopUpHelperGem::WatchAd() {
    UI().GetScreenInGame()->ShowRewardAds([this] {
        // The ad is earned either way, but a helper that finds nothing to act on is not used.
        if (HelperFunction())
            EventHelperFunction(true);
        else
            Services().PushEvent(TrackingEvent::SRAPosition(m_Helper.adPosition));
        // Stands outside the branches because the ad was watched whether or not the helper acted.
        GetGamePlayData().IncreaseTotalAdsWatchedToday();
    });
}

bool PopUpHelperGem::HelperFunction() {
    // Closes first, so the popup is told to go before the helper starts on the board, even if the
    // helper then finds nothing.
    OnHideClick();
    if (!m_Helper.run())
        return false;
    ++useCount;
    return true;
}

void PopUpHelperGem::EventHelperFunction(bool isShowSra) const {
    if (PlayerData().currentGameMode == GameMode::Normal)
        Services().PushEvent(TrackingEvent::UseHelperGameMode(m_Helper.name, "normal", "gem"));
    if (isShowSra)
        Services().PushEvent(TrackingEvent::SRAPosition(m_Helper.adPosition));
}

} // namespace Vorn
