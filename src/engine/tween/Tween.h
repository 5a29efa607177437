#pragma once

#include "engine/base/Action.h"
#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

#include <string_view>

namespace Engine {

class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

/// A weak handle to a running tween; on one that has ended every operation does nothing.
///
/// A tween first moves in the tween phase that follows its creation, and reads its start values then. It ends when it
/// completes, when it is killed, and silently when an owner dies. Its callbacks may kill, add and destroy anything.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    /// `OutQuad` unless set; a sequence's is `Linear`.
    Tween SetEase(Ease ease) const;
    Tween SetId(std::string_view id) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, whatever the time scale.
    Tween SetRealTime(bool isRealTime = true) const;
    /// Adds a second owner, for callbacks that use an object which may die before the first.
    Tween OwnedBy(const Object& owner) const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    /// At the end of every loop.
    Tween OnStepComplete(Action action) const;
    Tween OnComplete(Action action) const;
    /// When it is killed, and after `OnComplete`.
    Tween OnKill(Action action) const;

    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds run, over all loops.
    float Elapsed() const;

    void Pause() const;
    void Play() const;
    /// Stops it where it is, without completing it.
    void Kill() const;
    /// Jumps to the end, with the callbacks on the way; an endless tween is killed.
    void Complete() const;

protected:
    friend class Sequence;

    Ref<TweenState> m_State;
};

/// A tween made of others, which from then on run on its clock. One that loops for ever counts as a single loop.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything added so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the last thing appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float atSeconds, Action action) const;

    /// As for any tween, but the chain goes on as a sequence.
    Sequence SetId(std::string_view id) const;
    Sequence SetRealTime(bool isRealTime = true) const;
};

} // namespace Engine
