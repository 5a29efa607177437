/*
 * Fits rectangles to their contents or surroundings: one rule resizes a text, the other scales a
 * node, and both write only when the value changes.
 */
#include "scene/kit/parts/Fitters.h"

#include "engine/canvas/Text.h"

namespace Vorn::Kit {

void LabelFitter::Measure() {
    const Text& text = *GetNode().Get<Text>();
    RectTransform& rect = text.GetRectTransform();
    // With fitsWidth off, the present width stays and the height is measured for it.
    const Vec2 wanted = text.SizeWithin(fitsWidth ? maxWidth : rect.Size().x);
    const Vec2 size(fitsWidth ? std::min(wanted.x, maxWidth) : rect.Size().x, fitsHeight ? wanted.y : rect.Size().y);
    if (size != rect.Size())
        rect.SetSize(size);
}

void ScaleToFit::Arrange() {
    const Vec2 room = RectTransform::Of(*GetNode().Parent()).Size() - 2.0f * m_Margin;
    const Vec2 scales = room / glm::max(RectTransform::Of(GetNode()).Size(), 1.0f);
    // With a parent of 1000 x 600, margins of 50 and a node of 1200 x 400, the scales are 0.75 and
    // 1.25, so 0.75 wins. Margins larger than the parent give 0.
    const float scale = std::clamp(std::min(scales.x, scales.y), 0.0f, m_MaxScale);
    if (GetNode().LocalScale().x != scale)
        GetNode().SetLocalScale(scale);
}

} // namespace Vorn::Kit
