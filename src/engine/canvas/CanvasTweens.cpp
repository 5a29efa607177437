/*
 * Builds tweens that move one property of a canvas component towards a target through that
 * component's own getter and setter. Going through the setters matters: a change of colour or fill
 * marks the mesh for rebuilding, and a change of size reaches the children. A CanvasGroup is the
 * exception, as its alpha is a plain field that is written directly.
 */
#include "engine/canvas/CanvasTweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"

namespace Engine::Tweens {

// Each step writes alpha alone, whereas Recolor sets the whole colour, so the two running together
// on one graphic overwrite each other's alpha.
Tween Fade(Graphic& graphic, float toAlpha, float duration) {
    return To<float>(
        graphic, [&graphic] { return graphic.GetColor().a; }, [&graphic](float alpha) { graphic.SetAlpha(alpha); },
        toAlpha, duration);
}

Tween Fade(CanvasGroup& group, float toAlpha, float duration) {
    return To<float>(
        group, [&group] { return group.alpha; }, [&group](float alpha) { group.alpha = alpha; }, toAlpha, duration);
}

Tween Recolor(Graphic& graphic, Color to, float duration) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween FillAmount(Image& image, float to, float duration) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

Tween AnchoredMove(RectTransform& rect, Vec2 to, float duration) {
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

Tween AnchoredMoveX(RectTransform& rect, float to, float duration) {
    return PropertyAxis(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 0, to, duration);
}

Tween AnchoredMoveY(RectTransform& rect, float to, float duration) {
    return PropertyAxis(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 1, to, duration);
}

Tween SizeDelta(RectTransform& rect, Vec2 to, float duration) {
    return Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

} // namespace Engine::Tweens
