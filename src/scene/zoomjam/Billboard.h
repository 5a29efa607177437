#pragma once

#include "core/Vorn.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// The roadside billboard, centred on the block of four cells by three that a board sets aside for it.
void BuildBillboard(Node& root);

} // namespace Vorn
