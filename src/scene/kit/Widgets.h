#pragma once

#include "scene/kit/Kit.h"
#include "ui/widgets/ProfileCounters.h"
#include "ui/widgets/UIAlertBG.h"
#include "ui/widgets/UIButtonDisable.h"
#include "ui/widgets/UIBuyGemPopUp.h"

/// Pieces of the kit that come with the game's behaviour on them. Each also stands for that component.
namespace Vorn::Kit {

enum class Currency { Gold, Gem, Ticket };
enum class Helper { Helicopter, Hint };

Sprite IconOf(Currency currency);

/// A counter that follows the profile by itself; and the same as a button with a plus.
Element CurrencyCounter(Element parent, Element::Name name, Currency currency);
Element CurrencyButton(Element parent, Element::Name name, Currency currency);

/// A button of 170 x 170 that shows how many of the helper are left or, with none, how to get more.
Element HelperButton(Element parent, Element::Name name, Helper helper);

/// Modifier: gives a button a UIButtonDisable, with its grey face, its price or caption, and its shine if it has one.
Element Disableable(Element button);

/// A red glow round the edges of the parent, switched off; add it first, so that it lies under the rest. It pulses once
/// it is switched on: for that long, or for as long as it stays on.
Element RedAlert(Element parent, Element::Name name, float seconds = 0);

/// A band along the Top or the Bottom of the parent that fades from the colour of the theme, to set off what is on it.
Element ThemeFade(Element parent, Anchor edge, float height);

/// The free-gems panel, switched off, which slides in over a popup. Add it last, to an element that spans the screen.
Element BuyGemPanel(Element parent);

} // namespace Vorn::Kit
