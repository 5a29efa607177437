#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// Whole files, read and written in one call.
namespace Files {

/// Nothing when the path is not a readable regular file.
std::optional<std::string> Read(const std::filesystem::path& path);
/// The first bytes of such a file, at most `count`, and the size of the whole file.
std::optional<std::pair<std::string, size_t>> ReadStart(const std::filesystem::path& path, size_t count);

/// Creates or overwrites the file. Throws std::system_error, naming the file, when not every byte was written.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// As Write, but a crash or a power cut at any moment leaves the old content or the new.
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
