/*
 * Works out the pose from the clock alone, so decorations with equal settings move in step.
 */
#include "scene/kit/parts/IdleMotion.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace Vorn::Kit {

void IdleMotion::Update() {
    const double periods = Time::Now() / m_Seconds;
    const auto swing = static_cast<float>(m_Amount * std::sin(2 * PI * periods));
    // A spin's angle grows without end, so fmod keeps it within one turn.
    if (m_Kind == Pulse)
        GetNode().SetLocalScale(1 + swing);
    else
        GetNode().SetLocalEulerAngles({0, 0, m_Kind == Sway ? swing : std::fmod(periods * m_Amount, 360)});
}

} // namespace Vorn::Kit
