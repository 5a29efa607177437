/*
 * Spins the rotor three turns a second at any frame rate, normalising each time so that rounding
 * errors don't build up.
 */
#include "zoomjam/objects/Helicopter.h"

#include "engine/scene/Time.h"

namespace Vorn::Zoomjam {

void Helicopter::Update() {
    constexpr float DEGREES_PER_SECOND = 1080;
    const Quat turn = AngleAxis(DEGREES_PER_SECOND * Time::Delta(), Axis::UP);
    m_HelicopterFan->SetLocalRotation(glm::normalize(m_HelicopterFan->LocalRotation() * turn));
}

} // namespace Vorn::Zoomjam
