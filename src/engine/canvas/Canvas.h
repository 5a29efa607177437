#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The root of a tree of graphics, drawn over the 3D scene in hierarchy order. Its rectangle is the whole screen: in
/// pixels, or in the units of a CanvasScaler on the same node. Canvases do not nest.
///
/// In world space every canvas is centred on the origin and WORLD_HEIGHT tall, which is the view of an orthographic
/// camera of half that size.
class Canvas final : public Component {
public:
    static constexpr float WORLD_HEIGHT = 10;

    /// A canvas is drawn over, and takes taps before, those of a lower order.
    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    static float PixelsPerWorldUnit();
    static Vec3 ScreenToWorld(Vec2 screenPoint);
    static Vec2 WorldToScreen(Vec3 worldPoint);

    /// Pixels to a canvas unit.
    float ScaleFactor() const;

    /// Sizes the canvas to the screen. A running canvas does this itself at the start of every frame.
    void FitToScreen();

    const int sortOrder;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes the canvas on its node at least as large as the reference resolution both ways, and no larger than the shape
/// of the screen requires: a layout that fits the reference fits every screen.
class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
};

} // namespace Engine
