#pragma once

#include "scene/kit/Kit.h"

// What the HUDs are made of. Everything keeps to the two bands, and the board is fitted between them.
namespace Vorn {

class HudLayer;
class TimedHudLayer;

namespace Hud {

inline constexpr float TOP_BAND = 230;
inline constexpr float BOTTOM_BAND = 240;
/// The middle of what stands under the title, from the top.
inline constexpr float SECOND_LINE_Y = -180;

/// Which buttons a HUD has beside the helicopter and the hint.
enum class Extras { None, Skip, SkipAndBarrier };

/// The pause button and the row of helpers.
void AddButtons(HudLayer& hud, Extras extras);

/// The dark plate at the top; an icon hangs over its left end.
Kit::Element TitlePlate(Kit::Element parent, Kit::Element::Name name, Sprite icon = {});
/// A title to lie over such a plate.
Kit::Element Title(Kit::Element parent, Kit::Element::Name name);
/// A line under the plate.
Kit::Element Moves(Kit::Element parent);

/// The title with its countdown and the talk box. Returns the talk box.
Kit::Element AddTimer(TimedHudLayer& hud, Sprite icon, std::string_view talk);

} // namespace Hud
} // namespace Vorn
