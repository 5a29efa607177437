#include "zoomjam/scenery/LensFit.h"

#include "engine/render/Camera.h"

namespace Vorn::Zoomjam {

void FitLens(Camera& camera, std::span<const Vec3> points, const Rect& view) {
    // Measured from the lens's axis, everything on the screen grows in step with the focal length.
    camera.lensShift = {0, 0};
    Vec2 low(INFINITY), high(-INFINITY);
    for (Vec3 point : points) {
        const Vec2 offAxis = Vec2(camera.WorldToViewportPoint(point)) - 0.5f;
        low = glm::min(low, offAxis);
        high = glm::max(high, offAxis);
    }
    const float roomAside = std::min(0.5f - view.Min().x, view.Max().x - 0.5f);
    const float zoom = std::min(roomAside / std::max(-low.x, high.x), view.height / (high.y - low.y));
    camera.focalLength *= zoom;
    camera.lensShift.y = (low.y + high.y) / 2 * zoom + 0.5f - view.Center().y;
}

} // namespace Vorn::Zoomjam
