#pragma once

#include "engine/render/atlas/BakedFormat.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Memory for unpacked pixels. It grows without being cleared or copied, since every level is unpacked over it anew.
class PixelBuffer {
public:
    uint32_t* Words(size_t count);

private:
    std::unique_ptr<uint32_t[]> m_Words;
    size_t m_Count = 0;
};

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
    PageFile(std::string_view name, std::string_view extension, PixelBuffer& pixels);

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
    PixelBuffer& m_Pixels;
};

} // namespace Engine
