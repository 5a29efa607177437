#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// On a camera's node: turns a press that the interface lets through into `onTap` of the nearest collider under the
/// pointer that has a listener.
class ColliderTaps : public Component {
private:
    void Update() override;
};

} // namespace Engine
