#pragma once

#include "core/Vorn.h"
#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Vorn {

/// Scales or fades a panel in and out, with no part in the screen registry.
class PopUpTweener : public Component {
public:
    enum class AnimationType { Scale, Fade };

    /// Also true while it is on its way out.
    bool IsShow() const;
    void Show();
    void Hide();

    AnimationType animationType = AnimationType::Scale;
    /// What is switched on and off; `tweenObject` when it is empty.
    Ref<RectTransform> activeObject;
    Ref<RectTransform> tweenObject;
    /// Grow from `from` and not from nothing.
    bool popUpOffset = false;
    /// Stay at `to` and do not settle back to 1.
    bool scaleToTarget = false;
    Ref<CanvasGroup> canvasGroup;
    float popUpDuration = 0.4f;
    Vec3 from{0};
    Vec3 to{1.25f};
    Ease easePopUp = Ease::OutQuad;
    float dismissDuration = 0.3f;
    Ease easeDismiss = Ease::InSine;
    Action onGainFocus;
    Action onLostFocus;
    Action onShowComplete;
    Action onHideComplete;

private:
    std::string TweenEffectID() const;
    Node& SwitchedNode() const;
    void SetActiveObject(bool isActive) const { SwitchedNode().SetActive(isActive); }
    Tween ScaleUp();
    Tween FadeIn();
    Tween ScaleDown();
    Tween FadeOut();
    void OnHideComplete();
};

} // namespace Vorn
