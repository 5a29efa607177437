/*
 * Opens and closes a panel by scaling or fading it, and reports each stage through callbacks. Both
 * directions share one tween id, so that a new animation first kills the one under way. The node
 * is switched on before the opening tween and off only after the closing one.
 */
#include "ui/widgets/PopUpTweener.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"

namespace Vorn {

bool PopUpTweener::IsShow() const {
    return SwitchedNode().IsActiveInHierarchy();
}

void PopUpTweener::Show() {
    if (IsShow())
        return;
    Tweens::Kill(TweenEffectID());
    SetActiveObject(true);
    Invoke(onGainFocus);
    const Tween tween = animationType == AnimationType::Scale ? ScaleUp() : FadeIn();
    tween.SetId(TweenEffectID()).OwnedBy(*this).OnComplete([this] { Invoke(onShowComplete); });
}

void PopUpTweener::Hide() {
    Tweens::Kill(TweenEffectID());
    // Focus is reported lost even when the panel is inactive, but then no tween runs and
    // onHideComplete is not invoked.
    Invoke(onLostFocus);
    if (!tweenObject->GetNode().IsActiveInHierarchy())
        return;
    const Tween tween = animationType == AnimationType::Scale ? ScaleDown() : FadeOut();
    tween.SetId(TweenEffectID()).OwnedBy(*this).OnComplete([this] { OnHideComplete(); });
}

Tween PopUpTweener::ScaleUp() {
    Node& panel = tweenObject->GetNode();
    panel.SetLocalScale(popUpOffset ? from : Vec3(0));
    const Vec3 overshoot = to - 1.0f;
    // With the default `to` of 1.25 the squared overshoot is 0.1875, so two steps follow: at a
    // duration of 0.4, 0.1 seconds up to 1.25 and 0.2 back to 1. A `to` of 1 needs no settling.
    if (scaleToTarget || glm::dot(overshoot, overshoot) < 1e-10f)
        return Tweens::Scale(panel, to, popUpDuration).SetEase(easePopUp);
    return Tweens::NewSequence(panel)
        .Append(Tweens::Scale(panel, to, popUpDuration * 0.25f).SetEase(easePopUp))
        .Append(Tweens::Scale(panel, 1, popUpDuration * 0.5f).SetEase(easePopUp));
}

Tween PopUpTweener::FadeIn() {
    canvasGroup->alpha = 0;
    return Tweens::Fade(*canvasGroup, 1, popUpDuration).SetEase(easePopUp);
}

Tween PopUpTweener::ScaleDown() {
    return Tweens::Scale(tweenObject->GetNode(), 0, dismissDuration).SetEase(easeDismiss);
}

Tween PopUpTweener::FadeOut() {
    return Tweens::Fade(*canvasGroup, 0, dismissDuration).SetEase(easeDismiss);
}

void PopUpTweener::OnHideComplete() {
    // Switching off comes first, so onHideComplete already finds the node inactive.
    SetActiveObject(false);
    Invoke(onHideComplete);
}

Node& PopUpTweener::SwitchedNode() const {
    return (activeObject ? activeObject : tweenObject)->GetNode();
}

std::string PopUpTweener::TweenEffectID() const {
    return fmt::format("TweenEffectID_{}", InstanceId());
}

} // namespace Vorn
