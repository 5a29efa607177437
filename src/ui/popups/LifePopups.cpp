/*
 * Sells one more life for the level in play, for gems or a rewarded ad. Both ways end in
 * ClaimLife, which grants the life, updates the HUD and closes the popup; only the gem way checks
 * and takes a price first.
 */
#include "ui/popups/LifePopups.h"

#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "ui/widgets/UIButtonDisable.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"

namespace Vorn {

void PopUpLevelLife::Show() {
    BasePopup::Show();
    RefreshUI();
}

void PopUpLevelLife::RefreshUI() {
    // Gems equal to the price are enough: 15 gems buy at 15 and leave 0.
    const bool isAffordable = PlayerData().gem >= price;
    btnBuyLife->SetButtonState(isAffordable);
    SetActive(buyGemPopUp, !isAffordable);
}

bool PopUpLevelLife::BuyLife() {
    if (PlayerData().gem < price)
        return false;
    PlayerData().SetGem(PlayerData().gem - price);
    ClaimLife();
    return true;
}

void PopUpLevelLife::ClaimLife() {
    GetZoomjamData().ClaimExtraLife();
    UI().GetScreenInGame()->SetRemainingLives();
    OnHideClick();
}

void PopUpBoosterLife::Awake() {
    BasePopup::Awake();
    // BuyLife runs while the event is being built, so this one expression both makes the purchase
    // and reports whether it went through.
    btnBuyLife->btn->onClick.Add(
        *this, [this] { Services().PushEvent(TrackingEvent::ClickBtnLevelPlusCost("boosterlife", BuyLife(), "gem")); });
    btnWatchAds->onClick.Add(*this, &PopUpBoosterLife::WatchAd);
}

void PopUpBoosterLife::WatchAd() {
    // Going through the in-game screen means that the life is claimed only if the level is still
    // being played when the ad has been earned.
    UI().GetScreenInGame()->ShowRewardAds([this] {
        ClaimLife();
        Services().PushEvent(TrackingEvent::ClickBtnLevelPlusCost("boosterlife", true, "ads"));
        Services().PushEvent(TrackingEvent::SRAPosition("booster_life"));
    });
}

void PopUpExtraLife::Awake() {
    BasePopup::Awake();
    btnBuyLife->btn->onClick.Add(*this, &PopUpExtraLife::BuyBtnFunction);
}

void PopUpExtraLife::BuyBtnFunction() {
    const bool isBought = BuyLife();
    if (isBought) {
        // Sets the number of levels rather than adding to it, so a second purchase starts again
        // from 3.
        PlayerData().levelExtraLivesLeft = LEVEL_COUNT;
        RequestSave();
    }
    Services().PushEvent(TrackingEvent::ClickBtnLevelPlus("extralife", isBought));
}

} // namespace Vorn
