#include "engine/platform/Files.h"

#include "engine/base/Log.h"
#include "engine/platform/host/FileDescriptor.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <system_error>

namespace Engine {
namespace {

// A pipe would block an open for writing until someone reads it, and one for reading until someone writes.
constexpr int OUTSIDE = O_NOFOLLOW | O_NONBLOCK;

[[noreturn]] void ThrowLastError(const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

/// The size of the open file; nothing when it is not a regular file.
std::optional<size_t> RegularSize(const FileDescriptor& file) {
    struct stat status {};
    if (!file || fstat(file.Id(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return size_t(status.st_size);
}

std::optional<std::string> ReadFirst(const FileDescriptor& file, size_t count) {
    std::string bytes(count, '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t read = ::read(file.Id(), bytes.data() + filled, bytes.size() - filled);
        if (read > 0)
            filled += read;
        else if (read == 0 || errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

void CheckRegular(const FileDescriptor& file, const std::filesystem::path& path) {
    if (!file)
        ThrowLastError(path);
    if (!RegularSize(file))
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), path.string() + " is not a file");
}

void WriteAll(const FileDescriptor& file, const std::filesystem::path& path, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Id(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            ThrowLastError(path);
    }
}

/// A new file of that name, or else of a name made from it; it does not follow a link, as it made the file itself.
FileDescriptor CreateDraft(std::filesystem::path& draft) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        FileDescriptor file(draft, O_WRONLY | O_CREAT | O_EXCL | OUTSIDE);
        if (file || errno != EEXIST)
            return file;
        // What a crash left behind, or anything else that was put there: a link goes, not what it points to.
        if (unlink(draft.c_str()) != 0 && rmdir(draft.c_str()) != 0)
            break;
    }
    std::string unique = draft.string() + "-XXXXXX";
    FileDescriptor file(mkostemp(unique.data(), O_CLOEXEC));
    if (file)
        Log::Warning("{} is in the way: writing {} instead", draft.string(), unique);
    draft = unique;
    return file;
}

} // namespace

std::optional<std::string> Files::Read(const std::filesystem::path& path, size_t cap) {
    const FileDescriptor file(path, O_RDONLY | OUTSIDE);
    const std::optional<size_t> size = RegularSize(file);
    if (!size && (file || errno != ENOENT)) {
        Log::Error("{} is not a readable file: not reading it", path.string());
        return std::nullopt;
    }
    if (size > cap) {
        Log::Error("{} is larger than {} bytes: not reading it", path.string(), cap);
        return std::nullopt;
    }
    return size ? ReadFirst(file, *size) : std::nullopt;
}

std::optional<std::pair<std::string, size_t>> Files::ReadStart(const std::filesystem::path& path, size_t count) {
    const FileDescriptor file(path, O_RDONLY | OUTSIDE);
    const std::optional<size_t> size = RegularSize(file);
    if (!size)
        return std::nullopt;
    auto bytes = ReadFirst(file, std::min(*size, count));
    return bytes ? std::optional(std::pair(std::move(*bytes), *size)) : std::nullopt;
}

void Files::Write(const std::filesystem::path& path, std::string_view bytes) {
    // Emptied only once it is known to be a file.
    const FileDescriptor file(path, O_WRONLY | O_CREAT | OUTSIDE);
    CheckRegular(file, path);
    if (ftruncate(file.Id(), 0) != 0)
        ThrowLastError(path);
    WriteAll(file, path, bytes);
}

void Files::Append(const std::filesystem::path& path, std::string_view bytes) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_APPEND | OUTSIDE);
    CheckRegular(file, path);
    WriteAll(file, path, bytes);
}

void Files::Replace(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path draft = path.string() + ".new";
    const FileDescriptor file = CreateDraft(draft);
    if (!file)
        ThrowLastError(draft);
    try {
        WriteAll(file, draft, bytes);
        if (fsync(file.Id()) != 0)
            ThrowLastError(draft);
        std::filesystem::rename(draft, path);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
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
