#pragma once

#include "scene/kit/Element.h"

namespace Vorn {

class SharedLayerLevelWin;

/// The celebration that every win shares. The layers stand in front of it, each on a stage of the same size, and put
/// their pieces at these heights.
namespace WinStage {

inline constexpr float REWARD_Y = -150;
/// The last line of the panel, and the two lines under it.
inline constexpr float BUTTON_Y = -350;
inline constexpr float FOOTER_Y = -605;
inline constexpr float RACE_Y = -765;

/// The stage of an element that spans the screen.
Kit::Element Add(Kit::Element layer);

void BuildCelebration(SharedLayerLevelWin& shared);

} // namespace WinStage
} // namespace Vorn
