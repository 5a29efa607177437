#pragma once

#include "core/GameBehaviour.h"

namespace Engine {
class Animator;
}

namespace Vorn::Zoomjam {

/// Keeps a vehicle idling, out of step with the others.
class CarAnimation : public GameBehaviour {
public:
    /// Has the state "VehicleIdle", which must leave the pose of the body's own node to the hit reaction.
    Ref<Animator> m_Animator;
    float speed = 0.8f;

    void Init();
    void TestSetSpeed();
};

} // namespace Vorn::Zoomjam
