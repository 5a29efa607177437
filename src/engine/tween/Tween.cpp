/*
 * Passes each call on a handle to the TweenState behind it, if there is still one. The setters
 * write straight into that state and return a copy of the handle, so calls can be chained. They
 * are const because they change the state and not the handle. Only Complete drives the clock
 * itself, by seeking to the end.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Field and Value are deduced apart, so a string_view can be assigned to the string id. On an
// empty handle the value is dropped.
template <class Field, class Value>
void Set(TweenState* state, Field TweenState::*field, Value&& value) {
    if (state)
        state->*field = std::forward<Value>(value);
}

} // namespace

Tween::Tween(TweenState& state) : m_State(state) {}

Tween Tween::SetEase(Ease ease) const {
    Set(m_State, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetId(std::string_view id) const {
    Set(m_State, &TweenState::id, id);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // A negative delay becomes 0, since the clock starts at 0.
    Set(m_State, &TweenState::delay, std::max(seconds, 0.f));
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // No loops at all would leave nothing to show, so 0 counts as 1. Negative counts pass through
    // and mean endless.
    Set(m_State, &TweenState::loops, count == 0 ? 1 : count);
    Set(m_State, &TweenState::loopType, type);
    return *this;
}

Tween Tween::SetRealTime(bool isRealTime) const {
    Set(m_State, &TweenState::isRealTime, isRealTime);
    return *this;
}

Tween Tween::OwnedBy(const Object& owner) const {
    // There is one place for an added owner: a further call replaces the one added before.
    if (m_State)
        m_State->AddOwner(owner);
    return *this;
}

Tween Tween::OnStart(Action action) const {
    Set(m_State, &TweenState::onStart, std::move(action));
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    Set(m_State, &TweenState::onUpdate, std::move(action));
    return *this;
}

Tween Tween::OnStepComplete(Action action) const {
    Set(m_State, &TweenState::onStepComplete, std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    Set(m_State, &TweenState::onComplete, std::move(action));
    return *this;
}

Tween Tween::OnKill(Action action) const {
    Set(m_State, &TweenState::onKill, std::move(action));
    return *this;
}

bool Tween::IsActive() const {
    return m_State && m_State->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !m_State->isPaused;
}

// The delay is not counted: 3 seconds into a tween with a delay of 1 this gives 2.
float Tween::Elapsed() const {
    return m_State ? static_cast<float>(m_State->Elapsed()) : 0;
}

void Tween::Pause() const {
    Set(m_State, &TweenState::isPaused, true);
}

void Tween::Play() const {
    Set(m_State, &TweenState::isPaused, false);
}

void Tween::Kill() const {
    if (m_State)
        m_State->Kill();
}

void Tween::Complete() const {
    // A callback on the way may reassign this handle.
    TweenState* state = m_State;
    if (!state)
        return;
    // A paused tween would stop at the first loop end or before its closing callbacks.
    state->isPaused = false;
    if (std::isfinite(state->Length()))
        state->Seek(state->Length());
    // Seek has already killed a tween that ended on its own. This ends the endless ones and those
    // that a sequence keeps alive.
    state->Kill();
}

} // namespace Engine
