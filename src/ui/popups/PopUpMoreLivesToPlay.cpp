/*
 * Sells lives to play, for gems or a rewarded ad. Both ways report the gain and then add one life,
 * and the popup remains open, so the buy button has to follow the gems as they change.
 */
#include "ui/popups/PopUpMoreLivesToPlay.h"

#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/widgets/UIButtonDisable.h"
#include "ui/widgets/UIBuyGemPopUp.h"

namespace Vorn {

void PopUpMoreLivesToPlay::Show() {
    BasePopup::Show();
    RefreshUI();
    buyGemPopUp->OnDisplay();
}

void PopUpMoreLivesToPlay::RefreshUI() {
    btnBuyLife->SetButtonState(IsEnoughGem());
}

void PopUpMoreLivesToPlay::Awake() {
    BasePopup::Awake();
    btnBuyLife->btn->onClick.Add(*this, &PopUpMoreLivesToPlay::BuyBtnFunction);
    btnWatchAds->onClick.Add(*this, WatchAdsBtnFunction);
    // Keeps the button right after a purchase or when gems arrive while the popup is open.
    Observe(EventList::GamePlay::GEM_CHANGE, &PopUpMoreLivesToPlay::RefreshUI);
}

void PopUpMoreLivesToPlay::BuyBtnFunction() {
    // Tested again at the press, so too few gems lead to the gem offer and no life is sold.
    if (!IsEnoughGem())
        return buyGemPopUp->Show();
    Services().PushEvent(TrackingEvent::LivesTracking("increase", "add_lives_gem"));
    PlayerData().SetGem(PlayerData().gem - GEM_TO_BUY_LIFE);
    AddLife();
}

void PopUpMoreLivesToPlay::WatchAdsBtnFunction() {
    // Captures nothing, so the reward does not depend on the popup still being there when the ad
    // ends.
    const auto reward = [] {
        Services().PushEvent(TrackingEvent::LivesTracking("increase", "add_lives_ads"));
        Services().PushEvent(TrackingEvent::SRAPosition("more_live"));
        AddLife();
    };
    Services().ShowRewardAds(reward, {}, true);
}

void PopUpMoreLivesToPlay::AddLife() {
    PlayerData().SetLivesToPlay(PlayerData().livesToPlay + 1);
}

} // namespace Vorn
