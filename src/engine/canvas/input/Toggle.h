#pragma once

#include "engine/canvas/input/Selectable.h"

namespace Engine {

/// A switch that a tap flips.
class Toggle : public Selectable {
public:
    bool IsOn() const { return m_IsOn; }

    /// Reports a change just as a tap does.
    void SetIsOn(bool isOn) {
        if (m_IsOn == isOn)
            return;
        m_IsOn = isOn;
        onValueChanged(isOn);
    }

    Signal<bool> onValueChanged;

private:
    void OnPointerClick() override { SetIsOn(!m_IsOn); }

    bool m_IsOn = false;
};

} // namespace Engine
