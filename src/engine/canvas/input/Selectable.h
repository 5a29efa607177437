#pragma once

#include "engine/base/Signal.h"
#include "engine/canvas/input/PointerHandlers.h"

namespace Engine {

class Graphic;

/// A control that takes taps on any graphic at or below its node. It has no look of its own: whoever dresses it
/// listens to its two signals.
class Selectable : public PressHandler {
public:
    bool Interactable() const { return m_IsInteractable; }
    void SetInteractable(bool isInteractable);

    /// Also asks the canvas groups above it.
    bool CanBePressed() const override;

    /// The graphic that stands for the control.
    Ref<Graphic> targetGraphic;

    Signal<bool> onPressChanged;
    Signal<bool> onInteractableChanged;

protected:
    void OnPointerDown() override { SetPressed(true); }
    void OnPointerUp() override { SetPressed(false); }
    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool isPressed);

    bool m_IsInteractable = true;
    bool m_IsPressed = false;
};

} // namespace Engine
