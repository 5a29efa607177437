#pragma once

#include "core/Vorn.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// The confetti, the flying currency and the toasts: in front of every screen, and never in the way of a tap.
void BuildEffectOverlays(Node& overlays);

} // namespace Vorn
