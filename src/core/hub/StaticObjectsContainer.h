#pragma once

#include "core/Vorn.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// Holds the controllers that come before those under the hub, and that stay switched on while consent is awaited.
class StaticObjectsContainer : public Component {
public:
    Ref<Node> staticControllersParent;
};

} // namespace Vorn
