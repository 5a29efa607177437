#include "engine/platform/host/FolderLock.h"

#include "engine/platform/Crypto.h"

#include <cstddef>
#include <cstring>
#include <fmt/format.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace Engine {
namespace {

std::runtime_error AlreadyRunning(const std::filesystem::path& folder, const std::string& productName) {
    return std::runtime_error(fmt::format("{} is already running on {}", productName, folder.string()));
}

/// A socket bound to a name in the system's abstract space, which no file stands for: nothing done to the folder frees
/// it, only the end of the process that holds it. Nothing where there are no such sockets; the locks on the folder
/// then serve alone.
FileDescriptor ClaimName(const std::filesystem::path& folder, const std::string& productName) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(folder, error).lexically_normal();
    // A digest, since a path can be far longer than a socket's name.
    const std::string name = fmt::format("{} {}", productName.substr(0, 40), Crypto::Md5Hex(path.string()));
    FileDescriptor claim(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!claim || error)
        return FileDescriptor(-1);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zero byte before it is what makes the name abstract.
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (bind(claim.Id(), reinterpret_cast<const sockaddr*>(&address), size) == 0)
        return claim;
    if (errno == EADDRINUSE)
        throw AlreadyRunning(folder, productName);
    return FileDescriptor(-1);
}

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
        throw AlreadyRunning(folder, productName);
    return false;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, const std::string& productName)
    : m_Name(ClaimName(folder, productName)), m_File(OpenLockFile(folder / FILE_NAME)),
      m_Folder(folder, O_RDONLY | O_DIRECTORY) {
    const bool isFileLocked = Lock(m_File, folder, productName);
    if (!Lock(m_Folder, folder, productName) && !isFileLocked)
        throw std::runtime_error(
            fmt::format("{} cannot claim {}: it can be neither read nor written", productName, folder.string()));
}

} // namespace Engine
