/*
 * Adds the free gems offer to a panel: a prize box, a claim button and the effect that carries
 * gems to the counter. The two states of the box and the button are handed to UIClaimGemAds, which
 * works them.
 */
#include "scene/meta/shop/FreeGemsLayout.h"

#include "meta/shop/UIClaimGemAds.h"
#include "meta/shop/UICurrencyEffect.h"
#include "scene/kit/Widgets.h"

namespace Vorn {

void AddFreeGems(const Kit::Element& panel, const Kit::Element& gemCounter) {
    const auto offer = panel.Inset("freeGems", 760).Spacing(20);
    auto& widget = offer.Add<UIClaimGemAds>();

    // Both states share this box of fixed size, so the column does not shift when one replaces the
    // other.
    const auto prize = offer.Group("prize").Size(700, 280);
    const auto claimable = prize.Group("claimableObj");
    claimable.Rays(400).At(-180, 0);
    claimable.Picture("rewards/gems_medium").At(-180, 0).Pulse();
    claimable.Label("caption", "Free gems", Kit::Heading).FontSize(56).At(170, 70);
    claimable.Label("amount", fmt::format("+{}", UIClaimGemAds::GEMS), Kit::Grand).At(170, -40);
    widget.claimableObj = claimable;

    // Hidden at first, so the two states do not overlap.
    const auto waiting = prize.Group("disableObj").Hidden();
    waiting.Picture("rewards/gems_small").At(-180, 0);
    waiting.Picture("icons/clock").Size(110).At(-80, -70).Sway();
    waiting.Label("caption", "More gems in", Kit::Body).At(170, 60);
    widget.txtTimeCountdown = waiting.Label("txtTimeCountdown", "00:00:00", Kit::Heading).FontSize(72).At(170, -30);
    widget.disableObj = waiting;

    const auto claim = offer.Button("claimBtn", "Claim").Ad();
    claim.Shiny();
    widget.claimBtn = Kit::Disableable(claim);
    widget.currencyEffect = offer.Add<UICurrencyEffect>();
    // The gems set off from the button that was tapped.
    widget.currencyEffect->startPos = claim;
    widget.currencyEffect->gemEndPos = gemCounter;
}

} // namespace Vorn
