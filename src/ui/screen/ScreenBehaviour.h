#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/input/Button.h"

namespace Vorn {

/// A component that binds buttons.
class ScreenBehaviour : public GameBehaviour {
public:
    /// Makes the action the button's only listener; nothing for a null button.
    virtual void SetEvent(Button* button, Action action) {
        if (!button)
            return;
        button->onClick.Clear();
        button->onClick.Add(*this, [action] { Invoke(action); });
    }
};

} // namespace Vorn
