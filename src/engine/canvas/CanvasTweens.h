#pragma once

#include "engine/tween/Tweens.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Tweens of the things on a canvas, each owned by the component that it changes.
namespace Tweens {

Tween Fade(Graphic& graphic, float toAlpha, float duration);
Tween Fade(CanvasGroup& group, float toAlpha, float duration);
Tween Recolor(Graphic& graphic, Color to, float duration);
Tween FillAmount(Image& image, float to, float duration);
Tween AnchoredMove(RectTransform& rect, Vec2 to, float duration);
Tween AnchoredMoveX(RectTransform& rect, float to, float duration);
Tween AnchoredMoveY(RectTransform& rect, float to, float duration);
Tween SizeDelta(RectTransform& rect, Vec2 to, float duration);

} // namespace Tweens
} // namespace Engine
