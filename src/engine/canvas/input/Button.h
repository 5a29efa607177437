#pragma once

#include "engine/canvas/input/Selectable.h"

namespace Engine {

/// A control that reports taps.
class Button : public Selectable {
public:
    Signal<> onClick;

private:
    void OnPointerClick() override { onClick(); }
};

} // namespace Engine
