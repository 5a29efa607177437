#pragma once

#include "engine/render/TextStyle.h"
#include "engine/render/flat/UIMesh.h"
#include "engine/render/text/RichText.h"

namespace Engine {

/// Sets rich text into lines, for the canvas and for text in the 3D scene. A layout that is built again reuses its
/// memory.
class TextLayout {
public:
    /// A letter or an inline picture in its place.
    struct Glyph {
        Rect rect;
        Rect uv;
        /// Set for a picture.
        Sprite sprite;
        float size = 0;
        float baseline = 0;
        std::optional<Color32> color;
        bool isBold = false;
        bool isItalic = false;
    };

    void Build(std::string_view text, const TextFormat& format);

    std::span<const Glyph> Glyphs() const { return m_Glyphs; }
    /// The width of the longest line and the height of all.
    Vec2 Size() const { return m_Size; }
    /// The size used: that of the format, or less when the text had to shrink.
    float FontSize() const { return m_FontSize; }
    size_t LineCount() const { return m_Lines.size(); }

private:
    /// Characters [begin, end), with the width and the largest letter in ems.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        float scale = 0;
    };

    void Measure();
    Line NextLine(size_t begin, float maxWidth) const;
    void BreakLines(float width, float lineSpacing);
    void EvenOutLines(float lineSpacing);
    void PlaceLines(const TextFormat& format);
    void PlaceLine(const Line& line, Vec2 pen);

    std::vector<RichChar> m_Characters;
    std::vector<float> m_Advances;
    std::vector<Line> m_Lines;
    std::vector<Glyph> m_Glyphs;
    Vec2 m_Size{0, 0};
    float m_FontSize = 0;
};

/// Adds the quads of a laid-out text to a mesh, moved by `offset`: pictures, then shadows, outlines and letters.
/// `color` is that of letters that no tag colours; its alpha fades everything.
void AppendText(UIMesh& mesh, const TextLayout& layout, const TextStyle& style, Color color = Color::WHITE,
                Vec2 offset = {0, 0});

} // namespace Engine
