/*
 * Builds three effect groups, each on its own child of the overlays node: confetti, flying
 * currency icons and toasts. The groups get their pictures and templates here and are left to play
 * them.
 */
#include "scene/ui/OverlaysLayout.h"

#include "scene/kit/Widgets.h"
#include "ui/effects/Confetti.h"
#include "ui/effects/ConfettiGroup.h"
#include "ui/effects/EffectGroup.h"
#include "ui/toast/ToastGroup.h"

namespace Vorn {
namespace {

void BuildConfetti(Kit::Element root) {
    Confetti& confetti = root.Group("mainVfx").Add<Confetti>();
    // The plain piece fills three of the five slots, against one each for the curl and the star.
    confetti.sprites = {"kit/confetti", "kit/confetti", "kit/confetti", "kit/confetti_curl", "kit/star"};
    confetti.colors = {Kit::CORAL, Kit::SUN, Kit::GO, Kit::BLUE, Kit::VIOLET, Kit::TEAL, Kit::ORANGE, Kit::CREAM};
    root.Add<ConfettiGroup>().mainVfx = confetti;
}

// Captures the currency by value, because the builder is stored in the template and runs after
// this call has returned.
Template<> FlyingIcon(Kit::Currency currency) {
    return {"flyingIcon", [currency](Node& root) -> Node& {
                Kit::Element(root).Picture(Kit::IconOf(currency)).Size(96);
                return root;
            }};
}

void BuildRewardFlights(Kit::Element root) {
    EffectGroup& group = root.Add<EffectGroup>();
    group.parent = root;
    group.effectTemplates = {FlyingIcon(Kit::Currency::Gold), FlyingIcon(Kit::Currency::Gem)};
}

void BuildToasts(Kit::Element root) {
    root.Add<ToastGroup>();
    const Kit::Element toast = root.Picture("ToastNotify", "kit/bubble").Size(800, 170).Fadeable();
    toast.Picture("icons/no_wifi").Size(104).At(Kit::Left, 96, 4);
    // The left inset of 170 clears the icon, whose middle is at 96 and whose right edge is at 148.
    toast.Label("txtContent", "", Kit::Heading).FontSize(54).Fill(170, 20, 40, 28);
    toast.Add<ToastNotify>();
}

} // namespace

void BuildEffectOverlays(Node& overlays) {
    const Kit::Element root(overlays);
    BuildConfetti(root.Group("ConfettiGroup"));
    BuildRewardFlights(root.Group("EffectGroup"));
    BuildToasts(root.Group("ToastGroup"));
}

} // namespace Vorn
