#pragma once

#include "ui/screen/BasePopup.h"

namespace Vorn {

/// Gives the free ticket: one for a tap, two for a rewarded ad, and none when it is closed.
class PopUpHomeTicket : public BasePopup {
public:
    Ref<Button> btnClaim, btnClaimAds;

protected:
    void Awake() override;

private:
    void OnAdWatched();
    void Claim(int tickets, const std::string& buttonName);
};

} // namespace Vorn
