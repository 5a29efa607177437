#pragma once

#include "core/Vorn.h"
#include "engine/base/Geometry.h"

#include <span>

namespace Engine {
class Camera;
}

namespace Vorn::Zoomjam {

/// Gives a physical camera the longest lens that shows all the points inside `view`, a part of the viewport, and the
/// vertical lens shift that centres them there. The camera does not move.
void FitLens(Camera& camera, std::span<const Vec3> points, const Rect& view);

} // namespace Vorn::Zoomjam
