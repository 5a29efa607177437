#pragma once

#include "engine/render/atlas/BakedFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Unpacks the mip levels of a baked page, largest first. A missing or damaged file is an AssetError.
class PageFile {
public:
    struct Level {
        int width;
        int height;
        /// Good until the next level is read.
        const uint8_t* pixels;
    };

    /// Unpacks into `pixels`, which a caller that reads several pages can keep, so that its memory is fresh only once.
    PageFile(std::string_view name, std::string_view extension, std::vector<uint32_t>& pixels);

    const Baked::PageHeader& Header() const { return m_Header; }
    bool HasLevel() const { return m_Level < m_Header.levels; }
    Level ReadLevel();

private:
    const char* Take(size_t bytes);
    uint32_t TakeWord();
    void Require(bool isSound) const;

    std::string m_Path;
    std::string m_Bytes;
    size_t m_Position = 0;
    Baked::PageHeader m_Header;
    uint32_t m_Level = 0;
    std::vector<uint32_t>& m_Pixels;
};

} // namespace Engine
