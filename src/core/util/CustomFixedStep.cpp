/*
 * Turns uneven frame times into calls with a constant step. Update takes the frame time off a
 * countdown and calls back once for each step that has come due. The factory and the constructor
 * both pass the step through the same checks.
 */
#include "core/util/CustomFixedStep.h"

#include "core/Vorn.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <stdexcept>

namespace Vorn {

CustomFixedStep::CustomFixedStep(Callback callback, float timeStep, float maxAllowedTimeStep)
    : m_Callback(std::move(callback)), m_MaxAllowedTimeStep(maxAllowedTimeStep) {
    if (!m_Callback)
        throw std::invalid_argument("CustomFixedStep needs a callback");
    if (timeStep <= 0)
        throw std::invalid_argument("TimeStep needs to be greater than 0");
    SetDeltaTime(timeStep);
}

CustomFixedStep CustomFixedStep::WithRate(Callback callback, int fps, float maxAllowedTimeStep) {
    // A rate of zero or less becomes a step of 0, which the constructor rejects.
    return CustomFixedStep(std::move(callback), fps > 0 ? 1.0f / static_cast<float>(fps) : 0, maxAllowedTimeStep);
}

void CustomFixedStep::SetDeltaTime(float step) {
    // The floor keeps the step above zero, so each call moves the countdown forward.
    m_FixedTimeStep = std::max(step, 0.000001f);
}

void CustomFixedStep::Update(float deltaTime) {
    const double began = Clock::Stopwatch();
    // The timer holds the time left until the next call. From 0, a delta of 0.025 with a step of
    // 0.01 gives three calls and leaves 0.005.
    for (m_Timer -= deltaTime; m_Timer < 0;) {
        m_Callback(m_FixedTimeStep);
        m_Timer += m_FixedTimeStep;
        // Checked after a call, so at least one due call is made. Leaving early keeps the timer
        // negative, and the next update goes on with the steps still owed.
        if (m_MaxAllowedTimeStep > 0 && Clock::Stopwatch() - began >= m_MaxAllowedTimeStep)
            break;
    }
}

void CustomFixedStep::Update() {
    Update(Time::Delta());
}

} // namespace Vorn
