/*
 * Reads and writes whole files and turns failures into exceptions that name the path. WriteFile
 * fills the draft named by DraftOf, then renames it over the target.
 */
#include "Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Bake {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream bytes;
    // An empty file inserts nothing here and yields an empty string, not an error.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string DraftOf(const std::filesystem::path& path) {
    return fmt::format("{}.{}.tmp", path.string(), gettid());
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    const std::string draft = DraftOf(path);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows in the check below, before the old file is
    // replaced.
    file.close();
    if (!file)
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    std::filesystem::rename(draft, path);
}

std::string Fingerprint(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

} // namespace Bake
