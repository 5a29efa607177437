#pragma once

#include "engine/canvas/input/PointerHandlers.h"

namespace Engine {

class RectTransform;

/// Slides its content up and down behind its own rectangle, the viewport: by a drag, which glides on after the pointer
/// lifts and stretches past the ends, or by the wheel. The content may also be moved or tweened from outside.
///
/// It neither clips nor catches the pointer by itself: give its node a Mask and a graphic that takes taps.
class ScrollView : public DragHandler {
public:
    /// A child of the view's node.
    Ref<RectTransform> content;
    /// Off, the content stops dead at its ends.
    bool isElastic = true;

    RectTransform& Viewport() const;

    /// How far the content's top lies above the viewport's, from 0 to ScrollRange.
    float ScrollPosition() const;
    float ScrollRange() const;
    /// Also stops a glide.
    void SetScrollPosition(float position);

    /// 1 at the top of the content, 0 at its bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position) { SetScrollPosition((1 - position) * ScrollRange()); }

    void StopMovement() { m_Velocity = 0; }

protected:
    void OnGrab() override { StopMovement(); }
    void OnBeginDrag(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnEndDrag() override { m_IsDragging = false; }
    void OnWheel(float notches) override;

    void LateUpdate() override;
    void OnDisable() override { StopMovement(); }

private:
    void MoveTo(float position);
    float Clamped(float position) const;
    float PointerHeight(Vec2 point) const;

    float m_Velocity = 0;
    /// The scroll position less the pointer's height, which a drag keeps constant.
    float m_DragOffset = 0;
    bool m_IsDragging = false;
};

} // namespace Engine
