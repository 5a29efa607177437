/*
 * Turns a moving clock into loops, eased progress and callbacks. Advance and Seek set the time;
 * Seek works out the loop, has the subclass show the point, and fires callbacks on the way
 * forward. Since callbacks may kill or pause the tween, its state is checked again after them.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// Frame times add up with rounding; a tween this near to a boundary has reached it.
constexpr double ROUNDING = 1e-6;

void Call(const Action& action) {
    if (action)
        action();
}

} // namespace

// Negative and NaN durations become 0.
TweenState::TweenState(const Object& owner, double duration) : duration(duration > 0 ? duration : 0), m_Owner(owner) {}

void TweenState::AddOwner(const Object& owner) {
    m_SecondOwner = owner;
    // Tells an owner that has died from one that was never added, as both leave the reference
    // empty.
    m_HasSecondOwner = true;
}

double TweenState::Length() const {
    // An endless tween without duration still has an end, or it would never finish. Otherwise
    // delay 1, duration 2 and 3 loops make 7.
    if (loops < 0 && duration > 0)
        return std::numeric_limits<double>::infinity();
    return delay + duration * std::max(loops, 1);
}

void TweenState::Seek(double time) {
    const bool isForward = time >= m_Time;
    const bool isAtEnd = time + ROUNDING >= Length();
    if (!IsActive() || (isAtEnd && m_IsAtEnd))
        return;
    m_Time = isAtEnd ? Length() : time;
    // Seeking back from the end lets the tween end again later.
    m_IsAtEnd = false;
    // A tween that has begun goes on when sought back into its delay, so that it shows its start
    // again.
    if (m_Time + ROUNDING < delay && (isForward || !m_HasBegun))
        return;

    if (!std::exchange(m_HasBegun, true)) {
        Invoke(onStart);
        if (!IsActive())
            return;
        Begin();
    }

    // One below the greatest int, so that lastLoop + 1 cannot overflow.
    const int lastLoop = loops < 0 ? std::numeric_limits<int>::max() - 1 : loops - 1;
    // Duration 2 and 3 loops at 5 seconds give 2.5: loop 2, fraction 0.5. The end gives 3, capped
    // to loop 2, fraction 1.
    const double loopsRun = isAtEnd || duration == 0 ? lastLoop + 1 : Elapsed() / duration;
    const int loop = static_cast<int>(std::min<double>(loopsRun, lastLoop));
    // However many loops a long frame spans, their end is played once.
    if (loop > m_Loop && !EndLoop())
        return;
    m_Loop = loop;
    if (isAtEnd || duration > 0)
        Show(Progress(loopsRun - loop));
    // If Show pauses the tween at its end, m_IsAtEnd stays false and the end is played once it
    // resumes.
    if (!isForward || IsStopped())
        return;

    Call(onUpdate);
    if (!isAtEnd || !IsActive())
        return;
    // Set before the callbacks, so that a Kill from one of them does not call Abort on a finished
    // tween.
    m_IsAtEnd = true;
    Call(onStepComplete);
    if (IsActive())
        Invoke(onComplete);
    // In a sequence the tween stays active, as it may be sought back.
    if (!sequence)
        Kill();
}

void TweenState::Kill() {
    if (!IsActive())
        return;
    // Set first, so that a Kill from Abort or onKill returns at once.
    m_IsKilled = true;
    if (m_HasBegun && !m_IsAtEnd)
        Abort();
    Invoke(onKill);
}

// Halves the loop 30 times, to about a billionth of it, so progress must run one way within a
// loop. It falls in the odd loops of a yoyo, hence isRising. With loop 2, duration 4, delay 1 and
// a linear progress of 0.25 the clock goes to 10.
void TweenState::HoldAt(double progress) {
    double early = 0, late = 1;
    const bool isRising = Progress(0) < Progress(1);
    for (int step = 0; step < 30; ++step) {
        const double middle = (early + late) / 2;
        ((Progress(middle) < progress) == isRising ? early : late) = middle;
    }
    m_Time = delay + (m_Loop + late) * duration;
}

double TweenState::Progress(double fraction) const {
    if (loopType == LoopType::Yoyo && m_Loop % 2 == 1)
        fraction = 1 - fraction;
    // A countdown of hours is linear, and needs more digits than a curve has.
    const double eased = ease == Ease::Linear ? fraction : Evaluate(ease, static_cast<float>(fraction));
    return loopType == LoopType::Incremental ? m_Loop + eased : eased;
}

// Shows the exact end of the loop in m_Loop, which Seek has not yet moved on. False tells Seek to
// go no further.
bool TweenState::EndLoop() {
    Show(Progress(1));
    if (IsStopped())
        return false;
    Call(onStepComplete);
    if (IsActive() && loopType == LoopType::Restart)
        BeginLoop();
    return IsActive();
}

} // namespace Engine
