/*
 * Turns the safe area from pixels into fractions of the screen and sets them as the anchors of its
 * rectangle, only when they have changed.
 */
#include "engine/canvas/SafeArea.h"

#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"

namespace Engine {

void SafeArea::Fit() {
    const Rect area = Screen::SafeArea();
    const Rect anchors = Rect::FromCorners(area.Min() / Screen::Size(), area.Max() / Screen::Size());
    if (std::exchange(m_Anchors, anchors) != anchors)
        RectTransform::Of(GetNode()).SetAnchors(anchors.Min(), anchors.Max());
}

} // namespace Engine
