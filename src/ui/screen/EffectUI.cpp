/*
 * Plays a node's show or hide transition as a fade, a slide or an instant switch. The static
 * DoShowHide stops what is running, picks the matching component and starts it. A transition that
 * reaches its end sets the node's active state and then calls the callback, if there is one.
 */
#include "ui/screen/EffectUI.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>
#include <utility>

namespace Vorn {

void EffectUI::DoShowHide(Node& node, bool isShow, const Done& onDone) {
    StopAll(node);
    EffectUI* chosen = nullptr;
    for (Component* component : node.Components())
        if (auto* effect = dynamic_cast<EffectUI*>(component); effect && (effect->action == ActionType::Show) == isShow)
            chosen = effect;

    if (chosen) {
        // Replaced on each call, even by an empty callback, so an earlier caller's callback does
        // not fire for this transition.
        chosen->onDone = onDone;
        return chosen->DoShowHide(isShow);
    }
    node.SetActive(isShow);
    if (onDone)
        onDone(isShow);
}

void EffectUI::StopAll(Node& node) {
    for (Component* component : node.Components())
        if (auto* effect = dynamic_cast<EffectUI*>(component))
            effect->Stop();
}

void EffectUI::DoShowHide(bool isShow) {
    if (effect == EffectType::Instantly)
        return Finish(isShow);
    const Sequence sequence = SetUpEffect();
    // The bools serve as alphas for the fade: showing goes from 0 to 1, hiding from 1 to 0.
    sequence.Join(effect == EffectType::SlideRightLeft ? SlideRightToLeft(isShow) : GroupCanvasFade(!isShow, isShow));
    sequence.OnComplete([this, isShow] { Finish(isShow); });
}

std::string EffectUI::EffectID() const {
    return fmt::format("EffectUI_{}{}", action == ActionType::Show ? "Show" : "Hide", GetNode().InstanceId());
}

Sequence EffectUI::SetUpEffect() {
    Tweens::Kill(EffectID());
    m_HasRun = true;
    // The node has to be on for its entrance to be seen; Finish sets the final state.
    GetNode().SetActive(true);
    return Tweens::NewSequence(*this).SetId(EffectID());
}

Tween EffectUI::GroupCanvasFade(float from, float to) {
    SetAlpha(from);
    return Tweens::Value(*this, from, to, time, [this](float alpha) { SetAlpha(alpha); }).SetEase(ease);
}

Tween EffectUI::SlideRightToLeft(bool isShow) {
    RectTransform& rect = RectTransform::Of(GetNode());
    // The anchors are left alone, so a screen that stretches goes on following the window.
    const float width = rect.Size().x;
    // With a width of 1080, an entrance runs from 1080 to 0 and an exit from 0 to -1080.
    const float from = isShow ? width : 0;
    SetX(from);
    return Tweens::Value(*this, from, from - width, time, [this](float x) { SetX(x); }).SetEase(ease);
}

void EffectUI::Finish(bool isShow) {
    GetNode().SetActive(isShow);
    // Called through a copy because the callback may start another transition on this node, which
    // would overwrite onDone while it runs.
    if (const Done done = onDone)
        done(isShow);
}

void EffectUI::Stop() {
    // The flag stays set after a finished effect, so the next transition also puts back a node
    // that was left off to the side or faded out. An effect that has not run since the last stop
    // leaves place and alpha alone.
    if (!std::exchange(m_HasRun, false))
        return;
    Tweens::Kill(EffectID());
    if (effect == EffectType::SlideRightLeft)
        SetX(0);
    else
        SetAlpha(1);
}

void EffectUI::SetAlpha(float alpha) {
    GetNode().GetOrAdd<CanvasGroup>().alpha = alpha;
}

void EffectUI::SetX(float x) {
    RectTransform& rect = RectTransform::Of(GetNode());
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

} // namespace Vorn
