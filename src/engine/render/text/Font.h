#pragma once

#include "engine/base/Geometry.h"

#include <unordered_map>

namespace Engine {

class BakedIndex;

/// The metrics of the one baked font, in ems; `Global<Font>()`. Its glyphs are on Atlas::FONT_PAGE.
class Font {
public:
    struct Glyph {
        float advance = 0;
        /// Where its distance field lies, from the pen on the baseline; empty for a space.
        Rect rect;
        Rect uv;
    };

    /// Reads the baked index. Without one, that is logged and every character is blank.
    Font();

    /// A character that the font lacks is a question mark.
    const Glyph& Find(char32_t code) const;
    float Kerning(char32_t first, char32_t second) const;

    float CapHeight() const { return m_CapHeight; }
    /// How far outside its edge the field of a glyph reaches.
    float Spread() const { return m_Spread; }

private:
    void ReadLine(BakedIndex& index);

    std::unordered_map<char32_t, Glyph> m_Glyphs;
    std::unordered_map<uint64_t, float> m_Kerning;
    Glyph m_Unknown;
    float m_CapHeight = 0.7f;
    float m_Spread = 0.2f;
};

} // namespace Engine
