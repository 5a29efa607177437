/*
 * Holds a non-owning pointer to the installed service suite in engine-global storage; Install sets
 * it and Installed returns it or throws.
 */
#include "sdk/Suite.h"

#include "engine/scene/Global.h"

#include <stdexcept>

namespace Sdk {
namespace {

struct Installation {
    Suite* suite = nullptr;
};

} // namespace

void Install(Suite& suite) {
    Engine::Global<Installation>().suite = &suite;
}

Suite& Installed() {
    if (Suite* suite = Engine::Global<Installation>().suite)
        return *suite;
    throw std::logic_error("No outside services are installed");
}

} // namespace Sdk
