/*
 * Names the missing target when an empty handle is used.
 */
#include "engine/base/Ref.h"

#include "engine/base/TypeName.h"

#include <stdexcept>

namespace Engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = FullTypeName(pointerType);
    // The name is that of `T*`, so its last character is the `*`.
    name.pop_back();
    throw std::logic_error("Use of an empty handle to " + name);
}

} // namespace Engine
