/*
 * Keeps a control's interactable and pressed states and signals each one only when its value
 * changes, so a pointer up followed by disabling reports a single release.
 */
#include "engine/canvas/input/Selectable.h"

#include "engine/canvas/CanvasGroup.h"

#include <utility>

namespace Engine {

void Selectable::SetInteractable(bool isInteractable) {
    if (std::exchange(m_IsInteractable, isInteractable) != isInteractable)
        onInteractableChanged(isInteractable);
}

bool Selectable::CanBePressed() const {
    return m_IsInteractable && CanvasGroup::IsInteractable(GetNode());
}

void Selectable::SetPressed(bool isPressed) {
    if (std::exchange(m_IsPressed, isPressed) != isPressed)
        onPressChanged(isPressed);
}

} // namespace Engine
