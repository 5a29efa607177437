/*
 * Loads glyphs and kerning from the baked font index and looks them up, falling back to the '?'
 * glyph and to a kerning of 0.
 */
#include "engine/render/text/Font.h"

#include "engine/base/Log.h"
#include "engine/render/atlas/BakedIndex.h"

namespace Engine {
namespace {

// The first code fills the upper 32 bits, so (A, V) and (V, A) have different keys.
uint64_t PairKey(char32_t first, char32_t second) {
    return static_cast<uint64_t>(first) << 32 | second;
}

} // namespace

Font::Font() {
    try {
        for (BakedIndex index(Baked::FONT_INDEX); !index.IsAtEnd();)
            ReadLine(index);
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
    }
    m_Unknown = Find('?');
}

void Font::ReadLine(BakedIndex& index) {
    const std::string_view kind = index.Word();
    if (kind == "font") {
        m_CapHeight = index.Number();
        m_Spread = index.Number();
        return;
    }
    const auto code = static_cast<char32_t>(index.Count());
    if (kind == "glyph") {
        m_Glyphs[code] = {index.Number(), index.Area(), index.Uv()};
    } else {
        // Read ahead of the assignment, because C++17 evaluates its right side first and would
        // otherwise take the kerning before the second code.
        const uint64_t pair = PairKey(code, index.Count());
        m_Kerning[pair] = index.Number();
    }
}

const Font::Glyph& Font::Find(char32_t code) const {
    const auto found = m_Glyphs.find(code);
    return found == m_Glyphs.end() ? m_Unknown : found->second;
}

float Font::Kerning(char32_t first, char32_t second) const {
    const auto found = m_Kerning.find(PairKey(first, second));
    return found == m_Kerning.end() ? 0 : found->second;
}

} // namespace Engine
