/*
 * Holds small makers for both result screens: the fade-in, the wide button, and the two corner
 * pieces, which sit inside the safe area.
 */
#include "scene/ui/result/ResultPieces.h"

#include "ui/screen/EffectUI.h"
#include "ui/screen/ScreenUI.h"

namespace Vorn::ResultPieces {

void FadeIn(ScreenUI& screen) {
    screen.GetNode().Add<EffectUI>(EffectUI::ActionType::Show, EffectUI::EffectType::GroupCanvasFade);
}

Kit::Element WideButton(Kit::Element parent, Kit::Element::Name name, std::string_view caption, Kit::Tone tone) {
    return parent.Button(name, caption, tone).Size(680, 150);
}

Kit::Element CornerCounter(Kit::Element layer, Kit::Element::Name name, Kit::Currency currency) {
    // Offsets count from the corner: 190 to the right and 90 down.
    return Kit::CurrencyCounter(layer.Safe(), name, currency).At(Kit::TopLeft, 190, -90);
}

Kit::Element HomeButton(Kit::Element layer) {
    return layer.Safe().IconButton("btnHome", "icons/home").At(Kit::TopRight, -100, -95);
}

} // namespace Vorn::ResultPieces
