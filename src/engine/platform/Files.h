#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// Whole files, read and written in one call. None of these follows a link in the last step of the path or waits on
/// a pipe or a device: whatever is not a regular file is refused, so that a file from outside can never hold up the
/// game or carry a write elsewhere.
namespace Files {

constexpr size_t NO_CAP = std::numeric_limits<size_t>::max();

/// Nothing when the path is not a readable regular file or the file is larger than `cap` bytes; unless there is
/// nothing at the path, one line naming the file is logged.
std::optional<std::string> Read(const std::filesystem::path& path, size_t cap = NO_CAP);
/// The first bytes of such a file, at most `count`, and the size of the whole file.
std::optional<std::pair<std::string, size_t>> ReadStart(const std::filesystem::path& path, size_t count);

/// Creates or overwrites the file. Throws std::system_error, naming the file, when not every byte was written or
/// something other than a regular file stands at the path.
void Write(const std::filesystem::path& path, std::string_view bytes);
/// As Write, but adds the bytes at the end of the file.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// As Write, but a crash or a power cut at any moment leaves the old content or the new. The new content is written
/// to a fresh file beside it, "NAME.new", and renamed into place; whatever stands at that name is removed first, and
/// when that cannot be done, a fresh file of another name takes its place.
void Replace(const std::filesystem::path& path, std::string_view bytes);

/// Whether a path from outside, joined to a folder, is sure to stay below that folder.
bool StaysInside(std::string_view relativePath);

} // namespace Files

/// A fresh empty folder that is removed, with everything in it, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

} // namespace Engine
