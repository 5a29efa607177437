#pragma once

#include "zoomjam/objects/ZoomjamObject.h"

namespace Vorn::Zoomjam {

/// A block on one road cell. A bulldozer pushes it off the board; any other vehicle crashes into it.
class Obstacle : public ZoomjamObject {
public:
    void ResetTransform() override { ReturnToCell(); }
};

} // namespace Vorn::Zoomjam
