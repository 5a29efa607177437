/*
 * Puts the lives widgets on a heart counter: the countdown on its amount, the count on its icon.
 * Only a button hands itself to the countdown.
 */
#include "scene/ui/level/LivesBar.h"

#include "ui/popups/LivesToPlayWidgets.h"

namespace Vorn {

Kit::Element LivesBar(Kit::Element parent, Kit::Element::Name name, bool isButton) {
    const Kit::Element bar = isButton ? parent.CounterButton(name, "icons/heart") : parent.Counter(name, "icons/heart");
    auto& countdown = bar.Part("amount").Add<LivesToPlayTextCountdown>();
    if (isButton)
        countdown.btnBar = bar;

    bar.Part("icon").Label("lives", "0", Kit::Outlined).FontSize(46).At(0, 4).Add<LivesToPlayTextCount>();
    return bar;
}

} // namespace Vorn
