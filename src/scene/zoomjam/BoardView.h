#pragma once

#include "core/Vorn.h"

namespace Vorn {

namespace Zoomjam {
class ZoomjamGroup;
}

/// The road board's camera, its ground and its sea, under the group's node. The group's level must be wired.
void BuildBoardView(Zoomjam::ZoomjamGroup& group);

} // namespace Vorn
