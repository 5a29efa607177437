/*
 * Turns drags, wheel notches and leftover speed into shifts of the content's anchored position.
 * The scroll position is not stored but measured from where the content lies, so a move from
 * outside counts at once. A drag places the content directly and keeps a smoothed speed, while the
 * wheel changes nothing but that speed. LateUpdate then spends the speed and draws an overshoot
 * back, standing aside while a drag is on.
 */
#include "engine/canvas/scroll/ScrollView.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Rates of exponential decay, per second.
constexpr float GLIDE_FRICTION = 3;
constexpr float OVERSHOOT_FRICTION = 30;
constexpr float SPRING_RATE = 12;
constexpr float VELOCITY_SMOOTHING = 25;

// In canvas units.
constexpr float RESTING_SPEED = 8;
constexpr float RESTING_DISTANCE = 0.5f;
constexpr float MAX_SPEED = 9000;
constexpr float MAX_STRETCH = 300;
constexpr float WHEEL_NOTCH = 240;

float Decay(float rate) {
    return std::exp(-rate * Time::RealDelta());
}

/// Gives way ever less the further it is pulled.
float Stretch(float pull) {
    // A pull of 600 gives 600 * 300 / 1200 = 150; the result keeps the sign of the pull and stays
    // below MAX_STRETCH.
    return pull * MAX_STRETCH / (std::abs(pull) + 2 * MAX_STRETCH);
}

} // namespace

RectTransform& ScrollView::Viewport() const {
    return RectTransform::Of(GetNode());
}

float ScrollView::ScrollPosition() const {
    return content->GetNode().LocalPosition().y + content->GetRect().Max().y - Viewport().GetRect().Max().y;
}

float ScrollView::ScrollRange() const {
    return std::max(content->Size().y - Viewport().Size().y, 0.0f);
}

void ScrollView::SetScrollPosition(float position) {
    StopMovement();
    MoveTo(Clamped(position));
}

float ScrollView::VerticalNormalizedPosition() const {
    return 1 - InverseLerp(0, ScrollRange(), ScrollPosition());
}

void ScrollView::OnBeginDrag(Vec2 point) {
    m_IsDragging = true;
    m_DragOffset = ScrollPosition() - PointerHeight(point);
}

void ScrollView::OnDrag(Vec2 point) {
    const float wanted = m_DragOffset + PointerHeight(point);
    // With a range of 500, a wanted position of 800 is a pull of 300, which stretches by 100 and
    // lands at 600.
    const float position = Clamped(wanted) + (isElastic ? Stretch(wanted - Clamped(wanted)) : 0);
    if (Time::RealDelta() > 0) {
        const float speed = std::clamp((position - ScrollPosition()) / Time::RealDelta(), -MAX_SPEED, MAX_SPEED);
        // Weighing by elapsed time smooths alike at any frame rate, so one jerky frame does not
        // decide the glide.
        m_Velocity = Lerp(speed, m_Velocity, Decay(VELOCITY_SMOOTHING));
    }
    MoveTo(position);
}

void ScrollView::OnWheel(float notches) {
    // A glide covers its speed divided by the friction.
    m_Velocity = std::clamp(m_Velocity - notches * WHEEL_NOTCH * GLIDE_FRICTION, -MAX_SPEED, MAX_SPEED);
}

void ScrollView::LateUpdate() {
    if (m_IsDragging || !content)
        return;
    const float position = ScrollPosition() + m_Velocity * Time::RealDelta();
    const float inside = Clamped(position);
    // Content at rest within its range is left alone; outside it, the spring works even without
    // speed.
    if (position == inside && m_Velocity == 0)
        return;

    m_Velocity *= Decay(position == inside ? GLIDE_FRICTION : OVERSHOOT_FRICTION);
    if (std::abs(m_Velocity) < RESTING_SPEED)
        StopMovement();
    const float overshoot = isElastic ? (position - inside) * Decay(SPRING_RATE) : 0;
    // Decay alone only approaches the end, so the last half unit is skipped.
    MoveTo(std::abs(overshoot) < RESTING_DISTANCE ? inside : inside + overshoot);
}

void ScrollView::MoveTo(float position) {
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, position - ScrollPosition()));
}

float ScrollView::Clamped(float position) const {
    return std::clamp(position, 0.0f, ScrollRange());
}

float ScrollView::PointerHeight(Vec2 point) const {
    return Viewport().ScreenToLocal(point).y;
}

} // namespace Engine
