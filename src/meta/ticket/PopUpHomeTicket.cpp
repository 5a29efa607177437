/*
 * Pays tickets from two buttons through one Claim, which tracks the tap, credits the tickets,
 * requests a save and hides the popup. The ad button gets there only through the callback of
 * ShowRewardAds.
 */
#include "meta/ticket/PopUpHomeTicket.h"

#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"

namespace Vorn {

void PopUpHomeTicket::Awake() {
    BasePopup::Awake();
    btnClaim->onClick.Add(*this, [this] { Claim(1, "claim_ticket"); });
    btnClaimAds->onClick.Add(*this, [this] { Services().ShowRewardAds([this] { OnAdWatched(); }, {}, true); });
}

void PopUpHomeTicket::OnAdWatched() {
    // The callback can come when the popup is already hidden, and then pays nothing.
    if (IsHide())
        return;
    Services().PushEvent(TrackingEvent::SRAPosition("claimx2_ticket"));
    Claim(2, "claimx2_ticket");
}

void PopUpHomeTicket::Claim(int tickets, const std::string& buttonName) {
    Services().PushEvent(TrackingEvent::ClickBtnClaimTicket(buttonName));
    PlayerData().SetTicket(PlayerSecret::Credited(PlayerData().Ticket(), tickets));
    RequestSave();
    Hide();
}

} // namespace Vorn
