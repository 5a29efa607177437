/*
 * Gives the kit's controls their feel. A Selectable's events tell ControlLook about presses and
 * about being disabled; its Update then moves the face on a spring, while the click handlers ask
 * it for the sound. Both ClickingButton and SlidingToggle therefore need a ControlLook on their
 * own node.
 */
#include "scene/kit/parts/Controls.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Global.h"
#include "engine/scene/Time.h"
#include "scene/kit/Feedback.h"

namespace Vorn::Kit {
namespace {

// Fully pressed, the face is scaled to 0.96 across and 0.9 in height.
constexpr Vec3 SQUASH{0.04f, 0.1f, 0};
constexpr float STIFFNESS = 900;
// Without any overshoot it would take 2 * sqrt(900) = 60; at 24 the face bounces a little before
// it settles.
constexpr float DAMPING = 24;
constexpr float AT_REST = 0.01f;
constexpr float DISABLED_ALPHA = 0.55f;

constexpr float KNOB_TRAVEL = 44;
constexpr float SLIDE_SECONDS = 0.12f;

} // namespace

ControlLook::ControlLook(Selectable& control, Node& face) : m_Face(face) {
    control.onPressChanged.Add(*this, [this](bool isPressed) { m_IsPressed = isPressed; });
    control.onInteractableChanged.Add(*this, [this](bool isInteractable) { ShowInteractable(isInteractable); });
}

void ControlLook::Announce() const {
    if (click != Click::Silent)
        Global<Feedback>().onClick(click);
}

void ControlLook::ShowInteractable(bool isInteractable) const {
    if (greyFace)
        greyFace->SetActive(!isInteractable);
    else
        m_Face->GetOrAdd<CanvasGroup>().alpha = isInteractable ? 1 : DISABLED_ALPHA;
}

void ControlLook::Update() {
    const float target = m_IsPressed ? 1 : 0;
    // The depth alone is not enough, since a face that swings through its target still has speed.
    if (m_Depth == target && m_Speed == 0)
        return;
    m_Speed += ((target - m_Depth) * STIFFNESS - m_Speed * DAMPING) * Time::RealDelta();
    m_Depth += m_Speed * Time::RealDelta();
    // A spring only creeps up on its target. Within 0.01 of it and slower than 0.24, it is set
    // there exactly, which lets the early return above take over.
    if (std::abs(target - m_Depth) < AT_REST && std::abs(m_Speed) < AT_REST * DAMPING) {
        m_Depth = target;
        m_Speed = 0;
    }
    m_Face->SetLocalScale(1.0f - SQUASH * m_Depth);
}

// Update no longer runs from here on, so the face is put back to full size at once.
void ControlLook::OnDisable() {
    m_Depth = m_Speed = 0;
    if (m_Face)
        m_Face->SetLocalScale(1);
}

void ClickingButton::OnPointerClick() {
    // The sound comes before the listeners, so it does not depend on what they do to the node.
    GetNode().Get<ControlLook>()->Announce();
    onClick();
}

void SlidingToggle::OnPointerClick() {
    SetIsOn(!IsOn());
    GetNode().Get<ControlLook>()->Announce();
}

void SlidingToggle::LateUpdate() {
    const float target = IsOn() ? 1 : 0;
    if (m_Position == target)
        return;
    // An empty position counts as the target, so the knob is placed at once after enabling. Later
    // a full slide takes 0.12 seconds, from -44 to 44.
    const float position = MoveTowards(m_Position.value_or(target), target, Time::RealDelta() / SLIDE_SECONDS);
    m_Position = position;
    onTrack->SetAlpha(position);
    knob->SetLocalPosition({Lerp(-KNOB_TRAVEL, KNOB_TRAVEL, position), 0, 0});
}

} // namespace Vorn::Kit
