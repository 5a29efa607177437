#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Engine {

/// On a camera's node: turns a press that the interface lets through into `onTap` of the nearest collider under the
/// pointer that has a listener.
class ColliderTaps : public Component {
public:
    /// Whether a press that begins now may reach the world at all; every press may when it is unset.
    std::function<bool()> takesPress;

private:
    void Update() override;
};

} // namespace Engine
