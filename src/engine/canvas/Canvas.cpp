/*
 * Relates screen pixels, canvas units and world units, and sizes a canvas to the screen when it is
 * enabled. The world's origin lies at the middle of the screen, whose height spans WORLD_HEIGHT
 * units.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Global.h"

namespace Engine {

float Canvas::PixelsPerWorldUnit() {
    return Screen::Size().y / WORLD_HEIGHT;
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) {
    return {(screenPoint - Screen::Size() / 2.0f) / PixelsPerWorldUnit(), 0};
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) {
    return Vec2(worldPoint) * PixelsPerWorldUnit() + Screen::Size() / 2.0f;
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = GetNode().Get<CanvasScaler>();
    // The smaller ratio wins, so the reference fits both ways: 1080x1920 on a 1080x2400 screen
    // gives min(1, 1.25) = 1 and a canvas of 1080x2400.
    const Vec2 scales = scaler ? Screen::Size() / scaler->referenceResolution : Vec2(1);
    return std::min(scales.x, scales.y);
}

void Canvas::FitToScreen() {
    RectTransform& rect = RectTransform::Of(GetNode());
    const Vec2 size = Screen::Size() / ScaleFactor();
    // The scale set below depends on this size alone, so an unchanged size leaves nothing to do.
    if (rect.SizeDelta() == size)
        return;
    rect.SetSizeDelta(size);
    GetNode().SetLocalScale(WORLD_HEIGHT / size.y);
}

void Canvas::OnEnable() {
    FitToScreen();
    Global<CanvasSystem>().Add(*this);
}

void Canvas::OnDisable() {
    Global<CanvasSystem>().Remove(*this);
}

} // namespace Engine
