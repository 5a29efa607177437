/*
 * Unpacks zip archives held in memory to disk, lends a parsed archive to a callback, and drains a
 * stream into a string.
 */
#include "core/util/ZipUtils.h"

#include "engine/platform/Files.h"

#include <array>
#include <fstream>

namespace VornModules::ZipUtils {

void ExtractZipFile(std::string zipFileData, const std::filesystem::path& targetDirectory, size_t bufferSize) {
    const ZipArchive archive(std::move(zipFileData));
    for (const ZipArchive::Entry& entry : archive.Entries())
        if (!Files::StaysInside(entry.name))
            throw std::runtime_error("Zip entry would land outside the target folder: " + entry.name);

    std::filesystem::create_directories(targetDirectory);
    for (const ZipArchive::Entry& entry : archive.Entries()) {
        const std::filesystem::path path = targetDirectory / entry.name;
        // For a folder entry such as "a/b/" the parent path is already "a/b", so this line makes
        // the folder itself; for a file it makes folders that have no entry of their own.
        std::filesystem::create_directories(path.parent_path());
        if (entry.IsFolder())
            continue;
        std::ofstream file(path, std::ios::binary);
        archive.Read(entry, bufferSize, [&](std::string_view chunk) { file << chunk; });
        // Buffered bytes may fail only when they are flushed, and the destructor would swallow
        // that error.
        if (!file.flush())
            throw std::runtime_error("Cannot write " + path.string());
    }
}

void GetZipFileFromByteArray(std::string data, const std::function<void(const ZipArchive&)>& action) {
    // The archive is a temporary that ends with this call, so the action must not keep a reference
    // to it.
    action(ZipArchive(std::move(data)));
}

std::string ReadFully(std::istream& stream) {
    std::string bytes;
    std::array<char, 16384> chunk;
    // The loop tests the byte count and not the stream, because a short last read sets the fail
    // state yet still delivers bytes: 20000 bytes arrive as 16384, then 3616, then 0.
    while (stream.read(chunk.data(), chunk.size()).gcount() > 0)
        bytes.append(chunk.data(), static_cast<size_t>(stream.gcount()));
    return bytes;
}

} // namespace VornModules::ZipUtils
