#include "engine/platform/host/Platform.h"

#include <stdexcept>

namespace Engine {
namespace {

Platform* s_Current = nullptr;

std::filesystem::path Created(std::filesystem::path folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

Platform::Platform(Product identity, std::filesystem::path folder)
    : dataFolder(Created(std::move(folder))), m_Lock(dataFolder, identity.name), product(std::move(identity)),
      preferences(dataFolder) {
    if (s_Current)
        throw std::logic_error("There is a platform already");
    s_Current = this;
}

Platform::~Platform() {
    s_Current = nullptr;
}

Platform& Platform::Current() {
    if (!s_Current)
        throw std::logic_error("There is no platform");
    return *s_Current;
}

bool Platform::Exists() {
    return s_Current != nullptr;
}

} // namespace Engine
