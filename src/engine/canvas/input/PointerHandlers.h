#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// The event system offers the pointer to the nearest running handler of each kind at or above the graphic under it.
namespace Engine {

class PressHandler : public Component {
public:
    /// A handler that says no still keeps the press from those above it.
    virtual bool CanBePressed() const { return true; }

    virtual void OnPointerDown() {}
    /// Ends every press, also one that turned into a drag or left the handler.
    virtual void OnPointerUp() {}
    /// Follows `OnPointerUp` when the pointer lifts over the handler that it pressed.
    virtual void OnPointerClick() {}
};

/// Points are in screen pixels.
class DragHandler : public Component {
public:
    /// The pointer is down, and may or may not go on to drag.
    virtual void OnGrab() {}
    virtual void OnBeginDrag(Vec2 point) = 0;
    /// Every frame of the drag, moved or not.
    virtual void OnDrag(Vec2 point) = 0;
    virtual void OnEndDrag() = 0;
    /// Positive notches are away from the player.
    virtual void OnWheel(float /*notches*/) {}
};

} // namespace Engine
