/*
 * Opens a zip archive over bytes in memory with libzip, lists its entries once, and unpacks them
 * piece by piece on demand.
 */
#include "engine/platform/Zip.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>
#include <zip.h>

namespace Engine {

ZipArchive::ZipArchive(std::string bytes) : m_Bytes(std::move(bytes)), m_Archive(nullptr, zip_discard) {
    // The library takes no bytes at all for an empty archive, but even that has its directory's end record.
    if (m_Bytes.empty())
        throw std::runtime_error("Not a zip archive");
    // The 0 leaves the buffer with m_Bytes, which libzip reads in place. m_Bytes is declared
    // before m_Archive so that it is destroyed after it.
    zip_source_t* source = zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, nullptr);
    m_Archive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!m_Archive) {
        // The archive takes the source over only when opening succeeds.
        zip_source_free(source);
        throw std::runtime_error("Not a zip archive");
    }
    const auto count = static_cast<size_t>(zip_get_num_entries(m_Archive.get(), 0));
    for (size_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(m_Archive.get(), index, 0);
        m_Entries.push_back({name ? name : "", index});
    }
}

void ZipArchive::Read(const Entry& entry, size_t chunkSize,
                      const std::function<void(std::string_view)>& onChunk) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(m_Archive.get(), entry.index, 0),
                                                                 zip_fclose);
    // At least one byte, since a read of zero bytes would look like the end of the entry. The
    // buffer is reused, so a piece is valid only during its onChunk call.
    std::string chunk(std::max<size_t>(chunkSize, 1), '\0');
    // Stays -1 when the entry cannot be opened, so that case throws as a failed read does. An
    // empty entry ends at 0, with no call and no error.
    zip_int64_t count = -1;
    while (file && (count = zip_fread(file.get(), chunk.data(), chunk.size())) > 0)
        onChunk({chunk.data(), static_cast<size_t>(count)});
    if (count < 0)
        throw std::runtime_error(fmt::format("Cannot unpack \"{}\"", entry.name));
}

} // namespace Engine
