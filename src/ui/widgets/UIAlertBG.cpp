/*
 * Pulses an image's alpha, either endlessly or for a set time after which the node is switched
 * off. Fade and switch-off delay share one id, through which they are paused, resumed and killed
 * together.
 */
#include "ui/widgets/UIAlertBG.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "ui/widgets/Utilities.h"

namespace Vorn {
namespace {

constexpr float FAINT_ALPHA = 0.5f;
constexpr float FADE_TIME = 0.5f;

} // namespace

void UIAlertBG::Awake() {
    Utilities::AddObserverCountdown(GetNode(), TweenID());
}

void UIAlertBG::OnEnable() {
    if (tweenOnEnable)
        TweenAlert();
}

void UIAlertBG::OnDisable() {
    if (infiniteLoop)
        Tweens::Kill(TweenID());
}

void UIAlertBG::TweenAlert() {
    if (!redAlert)
        redAlert = GetNode().Get<Image>();
    Tweens::Kill(TweenID());
    redAlert->SetAlpha(1);
    // Each loop is one fade of 0.5 seconds, so a totalDuration of 3 gives 6 fades. One of 0.2
    // would give 0 and is raised to 1.
    const int fades = infiniteLoop ? Tween::FOREVER : std::max(1, static_cast<int>(totalDuration / FADE_TIME));
    Tweens::Fade(*redAlert, FAINT_ALPHA, FADE_TIME)
        .SetEase(Ease::InOutQuad)
        .SetLoops(fades, LoopType::Yoyo)
        .SetId(TweenID());
    if (!infiniteLoop)
        Tweens::Delay(*this, totalDuration, [this] { SetActive(false); }).SetId(TweenID());
}

void UIAlertBG::ForceKill() {
    Tweens::Kill(TweenID());
    SetActive(false);
}

std::string UIAlertBG::TweenID() const {
    return fmt::format("UIAlertBG{}", GetNode().InstanceId());
}

} // namespace Vorn
