#include "engine/platform/host/FolderLock.h"

#include <fmt/format.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>

namespace Engine {
namespace {

/// The lock file for reading and writing, or only for reading where it exists but the folder cannot be written.
FileDescriptor OpenLockFile(const std::filesystem::path& path) {
    // Not through a link, and not waiting on a pipe that someone put in its place.
    constexpr int FLAGS = O_NOFOLLOW | O_NONBLOCK;
    FileDescriptor file(path, O_RDWR | O_CREAT | FLAGS);
    if (!file)
        file = FileDescriptor(path, O_RDONLY | FLAGS);
    struct stat status {};
    if (file && (fstat(file.Id(), &status) != 0 || !S_ISREG(status.st_mode)))
        return FileDescriptor(-1);
    return file;
}

/// Whether the open file is now locked; throws when another copy holds it.
bool Lock(const FileDescriptor& file, const std::filesystem::path& folder, const std::string& productName) {
    if (!file)
        return false;
    if (flock(file.Id(), LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("{} is already running on {}", productName, folder.string()));
    return false;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, const std::string& productName)
    : m_File(OpenLockFile(folder / FILE_NAME)), m_Folder(folder, O_RDONLY | O_DIRECTORY) {
    const bool isFileLocked = Lock(m_File, folder, productName);
    if (!Lock(m_Folder, folder, productName) && !isFileLocked)
        throw std::runtime_error(
            fmt::format("{} cannot claim {}: it can be neither read nor written", productName, folder.string()));
}

} // namespace Engine
