#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A view of the scene along its node's forward axis, filling the screen. Of the running cameras that draw, the one
/// with the greatest `depth` is shown. The queries need no GL context and work on a camera that is switched off.
///
/// Viewport points run from 0 to 1 and screen points in pixels, both from the bottom-left corner; their z is the
/// distance in front of the camera.
class Camera : public Component {
public:
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;

    /// In millimetres. The sensor's height sets the field of view, and the screen's shape its width.
    float focalLength = 50;
    Vec2 sensorSize{36, 24};
    /// Slides the view without turning it, in viewport sizes: a positive y shows more of what is above.
    Vec2 lensShift{0};

    float nearClip = 1;
    float farClip = 300;
    Color background = Color::Hex(0x9bd867);
    Lighting lighting;
    int depth = 0;
    /// Off for a camera that only answers queries.
    bool draws = true;

    /// The camera that is shown, if any.
    static Camera* Current();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The size of the view at a distance.
    Vec2 ViewSize(float distance) const;
};

} // namespace Engine
