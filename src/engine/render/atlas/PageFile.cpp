/*
 * Loads a baked page whole, checks its header, and unpacks one mip level per ReadLevel call into
 * the caller's buffer. Reads go through Take, which checks the bounds and moves the position on,
 * so levels can only be read in file order.
 */
#include "engine/render/atlas/PageFile.h"

#include "engine/platform/Resources.h"

#include <cstring>

namespace Engine {
namespace {

constexpr size_t WORD = sizeof(uint32_t);
constexpr uint32_t MAX_LEVELS = 12;

} // namespace

uint32_t* PixelBuffer::Words(size_t count) {
    // Growing drops the old contents and makes earlier pointers stale. The first level is the
    // largest, so later ones fit in its memory.
    if (count > m_Count) {
        m_Words = std::make_unique_for_overwrite<uint32_t[]>(count);
        m_Count = count;
    }
    return m_Words.get();
}

PageFile::PageFile(std::string_view name, std::string_view extension, PixelBuffer& pixels)
    : m_Path(fmt::format("{}/{}{}", Baked::FOLDER, name, extension)), m_Bytes(Resources::Load(m_Path)),
      m_Pixels(pixels) {
    std::memcpy(&m_Header, Take(sizeof m_Header), sizeof m_Header);
    // The longer side must still be at least 1 at the last level: 1024 allows 11 levels, as 1024
    // >> 10 is 1. Single-channel pages have just one level.
    Require(m_Header.magic == Baked::PAGE_MAGIC && std::max(m_Header.width, m_Header.height) <= Baked::MAX_PAGE_SIDE &&
            m_Header.levels >= 1 && m_Header.levels <= MAX_LEVELS &&
            (std::max(m_Header.width, m_Header.height) >> (m_Header.levels - 1)) > 0 &&
            (m_Header.channels == 4 || (m_Header.channels == 1 && m_Header.levels == 1)));
}

PageFile::Level PageFile::ReadLevel() {
    Require(HasLevel());
    const uint32_t width = m_Header.width >> m_Level;
    const uint32_t height = m_Header.height >> m_Level;
    ++m_Level;
    // Rounds up to whole words: 3 by 3 pixels of one channel are 9 bytes, so 3 words.
    const size_t words = (width * height * m_Header.channels + WORD - 1) / WORD;
    uint32_t* pixels = m_Pixels.Words(words);

    const size_t length = TakeWord() * WORD;
    const size_t end = m_Position + length;
    for (size_t filled = 0; filled < words;) {
        const uint32_t word = TakeWord();
        const size_t count = word & ~Baked::RUN_BIT;
        // Checked before anything is written, so a run cannot go past the buffer. The word
        // 0x80000005 repeats the next word five times; a plain 5 copies the five words after it.
        Require(filled + count <= words);
        if (word & Baked::RUN_BIT)
            std::fill_n(pixels + filled, count, TakeWord());
        else
            std::memcpy(pixels + filled, Take(count * WORD), count * WORD);
        filled += count;
    }
    // The packed data must end exactly where the level's word count said.
    Require(m_Position == end);
    return {static_cast<int>(width), static_cast<int>(height), reinterpret_cast<const uint8_t*>(pixels)};
}

const char* PageFile::Take(size_t bytes) {
    // The position never passes the size, so this subtraction cannot wrap around.
    Require(bytes <= m_Bytes.size() - m_Position);
    return m_Bytes.data() + std::exchange(m_Position, m_Position + bytes);
}

uint32_t PageFile::TakeWord() {
    uint32_t word = 0;
    // Copied because the position in the byte string need not be aligned for a uint32_t.
    std::memcpy(&word, Take(WORD), WORD);
    return word;
}

void PageFile::Require(bool isSound) const {
    if (!isSound)
        throw AssetError(m_Path, "is damaged");
}

} // namespace Engine
