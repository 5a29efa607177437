/*
 * Gives readable type names through the C++ ABI demangler.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`, and returns null on failure.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search runs backwards from the first `<`: `Engine::Ref<Engine::Node>` gives
    // `Ref<Engine::Node>`. Without a colon, `npos + 1` is 0 and the whole name stays.
    return name.substr(name.find_last_of(':', name.find('<')) + 1);
}

} // namespace Engine
