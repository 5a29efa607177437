#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace Engine {

/// The clock, loops and callbacks common to all tweens. A kind of tween says only how to show a point of one loop.
class TweenState : public Object {
public:
    TweenState(const Object& owner, double duration);

    /// Hands a new tween to the running world.
    static TweenState& Launch(std::unique_ptr<TweenState> state);

    bool IsActive() const { return !m_IsKilled && m_Owner && (!m_HasSecondOwner || m_SecondOwner); }
    bool IsOwnedBy(const Object& owner) const { return m_Owner.Get() == &owner || m_SecondOwner.Get() == &owner; }
    void AddOwner(const Object& owner);
    double Elapsed() const { return m_Time > delay ? m_Time - delay : 0; }
    /// With the delay and all loops.
    double Length() const;

    void Advance(double seconds) { Seek(m_Time + seconds); }
    /// Goes to a time counted from before the delay. Callbacks run only on the way forward.
    void Seek(double time);
    void Kill();

    std::string id;
    Ease ease = Ease::OutQuad;
    double duration;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRealTime = false;
    bool isPaused = false;
    /// Set while a sequence drives this tween; it then lives as long as the sequence.
    Ref<TweenState> sequence;
    Action onStart, onUpdate, onStepComplete, onComplete, onKill;

protected:
    /// Reads the start values.
    virtual void Begin() {}
    /// `progress` is eased: 0 at the start of a loop and 1 at its end, plus the loops done when they are incremental.
    virtual void Show(double progress) = 0;
    /// Comes between the end of one loop and a start from the beginning.
    virtual void BeginLoop() {}
    virtual void Abort() {}

    bool IsStopped() const { return isPaused || !IsActive(); }
    /// Moves the clock back to where the present loop had this progress.
    void HoldAt(double progress);

private:
    double Progress(double fraction) const;
    bool EndLoop();

    Ref<const Object> m_Owner, m_SecondOwner;
    double m_Time = 0;
    int m_Loop = 0;
    bool m_HasSecondOwner = false;
    bool m_HasBegun = false;
    bool m_IsAtEnd = false;
    bool m_IsKilled = false;
};

} // namespace Engine
