#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Engine {

/// A zip archive read from bytes in memory. A damaged archive or entry throws std::runtime_error.
class ZipArchive {
public:
    struct Entry {
        /// As the archive gives it: check it with `Files::StaysInside` before making a path of it.
        std::string name;
        size_t index = 0;

        bool IsFolder() const { return name.ends_with('/'); }
    };

    explicit ZipArchive(std::string bytes);
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::vector<Entry>& Entries() const { return m_Entries; }

    /// Unpacks an entry, handing it over in pieces of at most chunkSize bytes.
    void Read(const Entry& entry, size_t chunkSize, const std::function<void(std::string_view)>& onChunk) const;

private:
    std::string m_Bytes;
    std::unique_ptr<zip, void (*)(zip*)> m_Archive;
    std::vector<Entry> m_Entries;
};

} // namespace Engine
