#pragma once

#include <functional>

namespace Vorn {

/// Calls back at a fixed rate, however the frames fall.
class CustomFixedStep {
public:
    using Callback = std::function<void(float step)>;

    /// With a budget above 0, one advance stops calling after that many real seconds.
    /// Throws std::invalid_argument without a callback or a positive step.
    explicit CustomFixedStep(Callback callback, float timeStep = 0.01f, float maxAllowedTimeStep = 0);
    static CustomFixedStep WithRate(Callback callback, int fps, float maxAllowedTimeStep = 0);

    float DeltaTime() const { return m_FixedTimeStep; }
    void SetDeltaTime(float step);
    float UpdateRate() const { return 1 / m_FixedTimeStep; }
    void SetUpdateRate(float rate) { SetDeltaTime(1 / rate); }

    void Update(float deltaTime);
    /// Advances by the frame time.
    void Update();

private:
    float m_FixedTimeStep = 0;
    float m_Timer = 0;
    Callback m_Callback;
    float m_MaxAllowedTimeStep;
};

} // namespace Vorn
