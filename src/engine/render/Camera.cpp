/*
 * Tracks the enabled cameras and converts points between the world, the viewport and the screen.
 * OnEnable and OnDisable keep the list that Current searches. The projection and the point
 * conversions take their extent from ViewSize and apply the same lens shift, so a picked point
 * agrees with the drawn picture.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Global.h"
#include "engine/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

struct RunningCameras : std::vector<Camera*> {};

} // namespace

Camera* Camera::Current() {
    // Equal depths go to the camera enabled last, since OnEnable appends: depths 0, 2, 2 give the
    // third.
    Camera* shown = nullptr;
    for (Camera* camera : Global<RunningCameras>())
        if (camera->draws && (!shown || camera->depth >= shown->depth))
            shown = camera;
    return shown;
}

void Camera::OnEnable() {
    Global<RunningCameras>().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Global<RunningCameras>(), this);
}

Vec2 Camera::ViewSize(float distance) const {
    // By similar triangles, distance 100 with the default lens gives 100 * 24 / 50 = 48 units of
    // height.
    const float height = orthographic ? 2 * orthographicSize : distance * sensorSize.y / focalLength;
    return {height * Screen::Aspect(), height};
}

Mat4 Camera::ViewMatrix() const {
    // The conjugate undoes a unit rotation; the node's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    // In perspective the shift goes into the column multiplied by z, so the division by w = z
    // leaves the same offset at every depth.
    const Vec2 size = ViewSize(nearClip);
    const Vec2 low = (lensShift - 0.5f) * size, high = (lensShift + 0.5f) * size;
    return orthographic ? glm::orthoLH_NO(low.x, high.x, low.y, high.y, nearClip, farClip)
                        : glm::frustumLH_NO(-size.x / 2, size.x / 2, -size.y / 2, size.y / 2, nearClip, farClip) -
                              Mat4(Vec4(0), Vec4(0), Vec4(lensShift * 2.f, 0, 0), Vec4(0));
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    // A perspective view has no height at z = 0, so the division below would be by zero.
    if (!orthographic && seen.z == 0)
        return Vec3(0);
    return {Vec2(seen) / ViewSize(seen.z) + 0.5f - lensShift, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 seen((Vec2(point) - 0.5f + lensShift) * ViewSize(point.z), point.z);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorldPoint({point, nearClip});
    return {origin, glm::normalize(ViewportToWorldPoint({point, farClip}) - origin)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / Screen::Size());
}

} // namespace Engine
