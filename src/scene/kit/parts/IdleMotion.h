#pragma once

#include "core/Vorn.h"
#include "engine/scene/Component.h"

namespace Vorn::Kit {

/// Keeps a decoration alive: it sets the rotation or the scale of its node from the time, every frame.
class IdleMotion : public Component {
public:
    enum Kind { Spin, Sway, Pulse };

    /// `amount` is degrees, or a fraction of the scale, in each period of `seconds`.
    IdleMotion(Kind kind, float amount, float seconds) : m_Kind(kind), m_Amount(amount), m_Seconds(seconds) {}

protected:
    void Update() override;

private:
    Kind m_Kind;
    float m_Amount;
    float m_Seconds;
};

} // namespace Vorn::Kit
