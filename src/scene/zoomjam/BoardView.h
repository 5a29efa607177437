#pragma once

#include "core/Vorn.h"

namespace Engine {
class Node;
}

namespace Vorn {

namespace Zoomjam {
class ZoomjamGroup;
}

/// The road board's camera, its ground and its sea, under the group's node. The group's level must be wired.
void BuildBoardView(Zoomjam::ZoomjamGroup& group);

/// The roadside billboard, centred on the block of four cells by three that a board sets aside for it.
void BuildBillboard(Node& root);

} // namespace Vorn
