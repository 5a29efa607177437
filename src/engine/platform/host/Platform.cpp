/*
 * Brings up the single platform in a fixed order: folder prepared, folder locked, preferences
 * attached, then the object published through s_Current for Current and Exists.
 */
#include "engine/platform/host/Platform.h"

#include "engine/platform/host/DataFolder.h"

#include <stdexcept>

namespace Engine {
namespace {

Platform* s_Current = nullptr;

// Passes the folder through, so that preparing it happens while dataFolder is initialised, before
// m_Lock needs it.
std::filesystem::path Prepared(std::filesystem::path folder, const std::string& productName) {
    DataFolder::Prepare(folder, productName);
    return folder;
}

} // namespace

Platform::Platform(Product identity, std::filesystem::path folder)
    : dataFolder(Prepared(std::move(folder), identity.name)), m_Lock(dataFolder, identity.name),
      product(std::move(identity)), preferences(dataFolder) {
    // A constructor that throws runs no destructor, so s_Current still points to the first
    // platform.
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
