#include "engine/platform/host/Platform.h"

#include <fmt/format.h>
#include <stdexcept>
#include <sys/file.h>

namespace Engine {
namespace {

Platform* s_Current = nullptr;

std::filesystem::path Created(std::filesystem::path folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

// The kernel drops the lock with the process, so a crash never leaves a stale one behind.
Platform::FolderLock::FolderLock(const std::filesystem::path& folder, const std::string& productName)
    : FileDescriptor(folder, O_RDONLY | O_DIRECTORY) {
    if (flock(Id(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("{} is already running on {}", productName, folder.string()));
}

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
