#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The type's name as written in code, with its namespaces.
std::string FullTypeName(const std::type_info& type);

/// The name of a class without its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace Engine
