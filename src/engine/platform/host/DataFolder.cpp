#include "engine/platform/host/DataFolder.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

[[noreturn]] void Refuse(const std::string& productName, const fs::path& folder, std::string_view why) {
    throw std::runtime_error(fmt::format("{} cannot keep its files in {}: {}", productName, folder.string(), why));
}

} // namespace

fs::path DataFolder::ForUser(const std::string& name, const char* dataHome, const char* home) {
    if (IsAbsolute(dataHome))
        return (fs::path(dataHome) / name).lexically_normal();
    if (!home || !*home)
        throw std::runtime_error("There is no folder to save in: HOME is not set");
    if (!IsAbsolute(home))
        throw std::runtime_error(fmt::format("There is no folder to save in: HOME is not an absolute path: {}", home));
    return (fs::path(home) / ".local" / "share" / name).lexically_normal();
}

void DataFolder::Prepare(const fs::path& folder, const std::string& productName) {
    // Otherwise the folder is made, and the first file that cannot be named in it found only once the game runs.
    if (folder.native().size() + NAME_ROOM >= PATH_MAX)
        Refuse(productName, folder, "its path is too long");
    fs::path step;
    for (const fs::path& part : folder) {
        step /= part;
        if (mkdir(step.c_str(), 0700) != 0 && errno != EEXIST)
            Refuse(productName, folder, std::strerror(errno));
    }
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0)
        Refuse(productName, folder, std::strerror(errno));
    if (!S_ISDIR(status.st_mode))
        Refuse(productName, folder, "it is not a folder");
    // Its files have to be reached and made; its list need not be read.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        Refuse(productName, folder, std::strerror(errno));
}

} // namespace Engine
