#pragma once

#include "scene/kit/Element.h"

namespace Vorn {

class GiftBoxOverlay;

/// Builds the overlay on its own node, which must fill the screen, and switches it off. Returns an empty group for the
/// box, whose centre is `boxY` from the middle of the safe area; the reward rises from there by `rewardHeight`.
Kit::Element BuildGiftOverlay(GiftBoxOverlay& overlay, float boxY, float rewardHeight);

} // namespace Vorn
