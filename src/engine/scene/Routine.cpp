/*
 * Runs coroutines for their owners, frame by frame. Routines::Start puts a RoutineRun in the
 * world's Scheduler and runs it to its first wait; after that, two passes resume it in their
 * phases of the frame. A run holds a chain of frames linked through their promises, and only the
 * innermost is resumed. Stopping just marks a run, and the next pass removes it.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/scene/Global.h"
#include "engine/scene/System.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

/// A started routine, with the chain of routines that it is awaiting.
class RoutineRun : public Object {
public:
    RoutineRun(const Object& owner, Routine routine) : m_Owner(owner), m_Routine(std::move(routine)) {
        Enter(m_Routine.m_Frame);
    }

    bool IsRunning() const { return m_Owner && m_Innermost; }
    bool IsOwnedBy(const Object& owner) const { return m_Owner.Get() == &owner; }
    // Clearing the owner makes IsRunning false but frees nothing, so a routine can stop itself
    // while its own frame is executing.
    void Stop() { m_Owner = nullptr; }

    void Enter(Routine::Frame frame) {
        frame.promise().run = this;
        // The frame that was innermost becomes the caller, to be resumed when this one is done.
        frame.promise().caller = std::exchange(m_Innermost, frame);
    }

    void Await(const Wait& wait) {
        m_Wait = &wait;
        // The frame is noted so that a timed wait of zero seconds still lasts until a later frame.
        m_WaitFrame = Time::FrameCount();
        m_WaitEnd = (wait.m_Kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.m_Seconds;
    }

    /// Goes on to the next wait, unless the present one still holds in this phase of the frame.
    void Resume(Phase phase) {
        try {
            if (IsRunning() && m_Wait && IsWaitOver(phase))
                m_Wait = nullptr;
            // Goes on through nested routines that start or finish without waiting, so these cost
            // no extra frame.
            while (IsRunning() && !m_Wait)
                RunInnermost();
        } catch (const std::exception& exception) {
            // Reached when a failure leaves the outermost routine or a wait condition throws; only
            // this run ends.
            Stop();
            Log::Write(LogLevel::Exception, exception.what());
        }
    }

private:
    bool IsWaitOver(Phase phase) const {
        // Keeps rounding in the clock from costing a frame: a wait that ends at 0.1 is over at
        // 0.0999999.
        constexpr double ROUNDING = 1e-6;
        if (phase == Phase::EndOfFrame)
            return m_Wait->m_Kind == Wait::Kind::EndOfFrame;
        const bool isLaterFrame = Time::FrameCount() > m_WaitFrame;
        switch (m_Wait->m_Kind) {
        case Wait::Kind::GameTime: return isLaterFrame && Time::Now() + ROUNDING >= m_WaitEnd;
        case Wait::Kind::RealTime: return isLaterFrame && Time::RealNow() + ROUNDING >= m_WaitEnd;
        case Wait::Kind::Condition: return m_Wait->m_Condition();
        default: return false;
        }
    }

    void RunInnermost() {
        // Copied because resuming may enter an awaited routine and so change m_Innermost.
        const Routine::Frame frame = m_Innermost;
        frame.resume();
        if (!frame.done())
            return;
        m_Innermost = frame.promise().caller;
        // With no caller left to receive a stored failure, it is rethrown here for Resume to
        // catch.
        if (!m_Innermost)
            m_Routine.await_resume();
    }

    Ref<const Object> m_Owner;
    Routine m_Routine;
    Routine::Frame m_Innermost;
    const Wait* m_Wait = nullptr; // lives in the suspended frame
    int64_t m_WaitFrame = 0;
    double m_WaitEnd = 0;
};

namespace {

class Scheduler {
public:
    std::vector<std::unique_ptr<RoutineRun>> runs;

private:
    struct Pass : System {
        Pass(Scheduler& scheduler, Phase phase) : System(phase), runs(scheduler.runs) {}

        void Step() override {
            // The count is fixed up front because a routine may start others, which have already
            // run to their first wait. Removal waits until after the loop, so the indices hold.
            for (size_t i = 0, count = runs.size(); i < count; ++i)
                runs[i]->Resume(phase);
            std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
        }

        std::vector<std::unique_ptr<RoutineRun>>& runs;
    };

    Pass m_AfterUpdate{*this, Phase::Routines};
    Pass m_AtEndOfFrame{*this, Phase::EndOfFrame};
};

} // namespace

Routine::~Routine() {
    if (m_Frame)
        m_Frame.destroy();
}

void Routine::await_suspend(Frame caller) {
    // Only links the awaited frame in; control returns to the loop in Resume, which then runs it.
    caller.promise().run->Enter(m_Frame);
}

void Routine::await_resume() const {
    if (m_Frame.promise().failure)
        std::rethrow_exception(m_Frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) {
    frame.promise().run->Await(*this);
}

RoutineHandle::RoutineHandle(RoutineRun& run) : m_Run(run) {}

bool RoutineHandle::IsRunning() const {
    return m_Run && m_Run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (m_Run)
        m_Run->Stop();
}

RoutineHandle Routines::Start(const Object& owner, Routine routine) {
    // Listed before its first step, so that StopAll can find it if called from there. It stays
    // listed even if it finishes at once, so the reference still holds for the handle.
    RoutineRun& run = *Global<Scheduler>().runs.emplace_back(new RoutineRun(owner, std::move(routine)));
    run.Resume(Phase::Routines);
    return RoutineHandle(run);
}

int Routines::RunningCount() {
    return static_cast<int>(
        std::ranges::count_if(Global<Scheduler>().runs, [](const auto& run) { return run->IsRunning(); }));
}

void Routines::StopAll(const Object& owner) {
    // Leaves the list itself unchanged, so a routine may call this during a pass.
    for (auto& run : Global<Scheduler>().runs)
        if (run->IsOwnedBy(owner))
            run->Stop();
}

} // namespace Engine
