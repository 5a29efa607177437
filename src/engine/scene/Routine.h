#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class RoutineRun;

/// A function that waits across frames: `co_await` a `Wait` or another routine. It does nothing until it is started.
///
/// Its parameters are kept by value and a lambda's captures not at all, so write it as a member or a free function,
/// and hold what may die during a wait in a `Ref`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// What a routine can wait for. Only `Until` and `EndOfFrame` can end in the frame in which they began.
class [[nodiscard]] Wait {
public:
    static Wait NextFrame() { return Wait(Kind::GameTime, 0); }
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame, 0); }
    static Wait Seconds(double seconds) { return Wait(Kind::GameTime, seconds); }
    static Wait RealSeconds(double seconds) { return Wait(Kind::RealTime, seconds); }
    static Wait Until(std::function<bool()> condition) { return Wait(Kind::Condition, 0, std::move(condition)); }

    bool await_ready() const { return m_Condition && m_Condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    friend class RoutineRun;

    enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

    Wait(Kind kind, double seconds, std::function<bool()> condition = {})
        : m_Kind(kind), m_Seconds(seconds), m_Condition(std::move(condition)) {}

    Kind m_Kind;
    double m_Seconds;
    std::function<bool()> m_Condition;
};

/// A weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineRun& run);

    bool IsRunning() const;
    /// Safe on an ended routine, and from inside the routine itself, which then ends at its next wait.
    void Stop() const;

private:
    Ref<RoutineRun> m_Run;
};

namespace Routines {

/// Runs the routine to its first wait. It ends with its owner. An exception that leaves it is logged.
RoutineHandle Start(const Object& owner, Routine routine);
void StopAll(const Object& owner);
/// The routines that have not ended yet.
int RunningCount();

} // namespace Routines
} // namespace Engine
