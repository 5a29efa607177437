#include "engine/platform/Files.h"

#include "engine/platform/host/FileDescriptor.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <system_error>

namespace Engine {
namespace {

[[noreturn]] void ThrowLastError(const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

void WriteWhole(const std::filesystem::path& path, std::string_view bytes, bool sync) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file)
        ThrowLastError(path);
    while (!bytes.empty()) {
        const ssize_t written = write(file.Id(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            ThrowLastError(path);
    }
    if (sync && fsync(file.Id()) != 0)
        ThrowLastError(path);
}

} // namespace

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    auto start = ReadStart(path, std::string::npos);
    return start ? std::optional(std::move(start->first)) : std::nullopt;
}

std::optional<std::pair<std::string, size_t>> Files::ReadStart(const std::filesystem::path& path, size_t count) {
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file || fstat(file.Id(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const auto size = size_t(status.st_size);
    std::string bytes(std::min(size, count), '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t read = ::read(file.Id(), bytes.data() + filled, bytes.size() - filled);
        if (read > 0)
            filled += read;
        else if (read == 0 || errno != EINTR)
            return std::nullopt;
    }
    return std::pair(std::move(bytes), size);
}

void Files::Write(const std::filesystem::path& path, std::string_view bytes) {
    WriteWhole(path, bytes, false);
}

void Files::Replace(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path draft = path.string() + ".new";
    WriteWhole(draft, bytes, true);
    std::filesystem::rename(draft, path);
    // The rename lives in the folder, which has to reach the disk too.
    if (const FileDescriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY); folder)
        fsync(folder.Id());
}

bool Files::StaysInside(std::string_view relativePath) {
    const std::filesystem::path path(relativePath);
    return !path.has_root_path() && relativePath.find('\0') == std::string_view::npos &&
           std::none_of(path.begin(), path.end(), [](const auto& step) { return step == ".."; });
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "engine-XXXXXX";
    if (!mkdtemp(pattern.data()))
        ThrowLastError(pattern);
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

} // namespace Engine
