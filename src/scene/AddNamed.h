#pragma once

#include "core/Vorn.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// Adds a component on a new child of its own, which is named after the component's class.
template <class T, class... Args>
T& AddNamed(Node& parent, Args&&... args) {
    return parent.AddChild(TypeName(typeid(T))).template Add<T>(std::forward<Args>(args)...);
}

} // namespace Vorn
