/*
 * Starts a vehicle's idle state at a random point, after setting the animator to this component's
 * speed.
 */
#include "zoomjam/vehicle/CarAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"

namespace Vorn::Zoomjam {

void CarAnimation::Init() {
    TestSetSpeed();
    m_Animator->Play("VehicleIdle", Random::Value());
}

void CarAnimation::TestSetSpeed() {
    m_Animator->speed = speed;
}

} // namespace Vorn::Zoomjam
