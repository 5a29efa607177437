#pragma once

#include "core/GameBehaviour.h"

namespace Vorn::Zoomjam {

/// Keeps a helicopter's rotor turning about its own up axis.
class Helicopter : public GameBehaviour {
public:
    Ref<Node> m_HelicopterFan;

protected:
    void Update() override;
};

} // namespace Vorn::Zoomjam
