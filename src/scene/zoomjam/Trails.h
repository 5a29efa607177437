#pragma once

#include "core/Vorn.h"
#include "engine/scene/Node.h"

namespace Vorn::Board {

/// Gives `holder` a child for each trail of the shop, in its order and switched off. The ribbons start at the holder
/// and the particles at `tail`.
std::vector<Ref<Node>> AddTrails(Node& holder, Vec3 tail);

} // namespace Vorn::Board
