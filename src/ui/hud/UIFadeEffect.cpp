/*
 * Plays a one-second drift and, in its first half, a fade to half alpha whenever the node is
 * enabled, then switches the node off or destroys it.
 */
#include "ui/hud/UIFadeEffect.h"

#include "engine/canvas/CanvasTweens.h"

#include <fmt/format.h>

namespace Vorn {

void UIFadeEffect::Awake() {
    if (deActiveOnAwake)
        SetActive(false);
}

void UIFadeEffect::OnEnable() {
    // From (100, 50), a start offset of (0, 20) begins the drift at (100, 70), or at (0, 20) with
    // isStartFromOffset.
    const Vec2 origin = isStartFromOffset ? Vec2(0) : graphicRectTransform->AnchoredPosition();
    graphicRectTransform->SetAnchoredPosition(origin + offsetStartPos);
    fadeGraphic->alpha = 1;
    Tweens::NewSequence(*this)
        .SetId(FadeEffectID())
        .Append(Tweens::AnchoredMove(*graphicRectTransform, origin + offsetEndPos, 1))
        .Join(Tweens::Fade(*fadeGraphic, 0.5f, 0.5f))
        .OnComplete([this] { destroyOnComplete ? GetNode().Destroy() : SetActive(false); });
}

// A pooled copy may be switched on again before its last run would have ended.
void UIFadeEffect::OnDisable() {
    Tweens::Kill(FadeEffectID());
}

std::string UIFadeEffect::FadeEffectID() const {
    // The instance id keeps copies of one template apart, so killing one fade leaves the others
    // running.
    return fmt::format("FadeEffect{}", GetNode().InstanceId());
}

} // namespace Vorn
