/*
 * Moves the camera in on a node and puts it back. ZoomIn tweens towards half the cached sensor
 * height, and UndoZoom restores the cached size and position at once, so CacheCameraData has to
 * come before both.
 */
#include "core/random/MathHelper.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"

namespace Vorn::Zoomjam {
namespace {

constexpr float ZOOM_SECONDS = 0.2f;

} // namespace

void ZoomjamGroup::CacheCameraData(Vec2 sensorSize, Vec3 position) {
    cameraSensorSize = sensorSize;
    camPos = position;
}

void ZoomjamGroup::ZoomIn(const Node& target) {
    using MathHelper::Remap;
    Camera& camera = *mainCamera;
    const Vec2 zoomed{cameraSensorSize.x, cameraSensorSize.y / 2};
    // With a lens shift of 0.16 and a cached height of 62.5, the zoomed height is 31.25 and the
    // shift is -0.6 * 1.36 = -0.816.
    const float shift = Remap(0, 0.16f, 0, -0.6f, camera.lensShift.y) * Remap(23.75f, 31.25f, 1, 1.36f, zoomed.y);
    const Vec3 position = ZoomjamLevel::GetPositionLookAt(camera, target.Position()) + Axis::UP * shift;

    Tweens::Move(camera.GetNode(), position, ZOOM_SECONDS).SetEase(Ease::InQuad).SetId(TweenCameraID());
    Tweens::To<Vec2>(
        camera, [&camera] { return camera.sensorSize; }, [&camera](Vec2 size) { camera.sensorSize = size; }, zoomed,
        ZOOM_SECONDS)
        .SetEase(Ease::InQuad)
        .SetId(TweenCameraID());
}

void ZoomjamGroup::UndoZoom() {
    // Both tweens carry this id; one left running would overwrite the values restored below.
    Tweens::Kill(TweenCameraID());
    mainCamera->sensorSize = cameraSensorSize;
    mainCamera->GetNode().SetPosition(camPos);
}

} // namespace Vorn::Zoomjam
