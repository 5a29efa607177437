/*
 * Turns rich text into placed glyphs, and those into quads. Build parses the characters, measures
 * them in ems, breaks lines at falling font sizes until they fit, and then places them. The steps
 * share the member vectors and run in that order: lines index the characters and advances, and
 * glyphs are made from the final lines. Since advances are in ems, a new font size needs new line
 * breaks but no new measuring. AppendText then reads only the finished glyphs and the font size.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Atlas.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Global.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// Lengths in ems.
constexpr float TRACKING = 0.02f;
// AppendLayer grows a bold letter by this on each side, so Measure adds it twice to the advance.
constexpr float BOLD_THICKNESS = 0.02f;
constexpr float PICTURE_HEIGHT = 1.2f;
constexpr float PICTURE_GAP = 0.04f;
/// Room for the soft edge when the clear rim of a glyph's field is trimmed off.
constexpr float EDGE_ROOM = 0.05f;

constexpr float ITALIC_SLANT = 0.2f;
// Used both for shrinking the font and for narrowing a centred paragraph.
constexpr float SHRINK_STEP = 0.96f;
/// Lets a text fit a box that was sized from its own measure.
constexpr float FIT_SLACK = 1.001f;

// Keeps the picture's proportions: one of 100 by 50 units is 2.4 ems wide.
float PictureWidth(Sprite sprite) {
    return PICTURE_HEIGHT * sprite.Size().x / sprite.Size().y;
}

float Limit(float side) {
    return side > 0 ? side * FIT_SLACK : std::numeric_limits<float>::infinity();
}

/// Where something `length` long starts in a box centred on 0, for the first, middle or last alignment.
float AlignedStart(int alignment, float box, float length) {
    // In a box of 100, a length of 40 starts at -50, -20 or 10. In a box of 0 it starts at 0, -20
    // or -40, so the origin itself acts as the edge or middle to align with.
    return -box / 2 + (box - length) * static_cast<float>(alignment) / 2;
}

/// Adds every letter, grown by `thickness`, in `color` or, when `isTagged`, in the colour that its tags give it.
void AppendLayer(UIMesh& mesh, const TextLayout& layout, float thickness, Color color, bool isTagged, Vec2 offset) {
    const float spread = Global<Font>().Spread();
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (glyph.sprite)
            continue;
        Color32 tint = ToBytes(color);
        // A tag replaces the colour but not the fade: its own alpha is multiplied by that of the
        // layer.
        if (isTagged && glyph.color) {
            tint = *glyph.color;
            tint.a = static_cast<uint8_t>(tint.a * std::clamp(color.a, 0.0f, 1.0f));
        }
        const float grown = thickness + (glyph.isBold ? BOLD_THICKNESS : 0);
        // The field reaches `spread` ems beyond the letter. With a spread of 0.25 and a growth of
        // 0.05, 0.15 em can go from each side; the texture area is cut in the same proportion, so
        // the letter is not stretched.
        const Vec2 trim(std::max(spread - grown - EDGE_ROOM, 0.0f) * glyph.size);
        const Vec2 uvTrim = trim / glyph.rect.Size() * glyph.uv.Size();
        UIQuad quad = MakeQuad(glyph.rect.Grown(-trim), glyph.uv.Grown(-uvTrim), tint);
        for (UIVertex& vertex : quad) {
            // Slants about the baseline: a point 10 above it moves 2 to the right, and one below
            // it moves left.
            if (glyph.isItalic)
                vertex.position.x += (vertex.position.y - glyph.baseline) * ITALIC_SLANT;
            vertex.position += offset;
            // A lower threshold makes a fatter letter: 0.5 is the plain outline, and a growth of
            // 0.05 with a spread of 0.25 gives 0.4.
            vertex.edge = 0.5f - grown / (2 * spread);
            vertex.spread = 2 * spread * glyph.size;
        }
        mesh.AddQuad(quad);
    }
}

} // namespace

void TextLayout::Build(std::string_view text, const TextFormat& format) {
    ParseRichText(text, format.size, m_Characters);
    Measure();
    m_FontSize = format.size;
    while (true) {
        BreakLines(format.wrap ? format.box.x : 0, format.lineSpacing);
        const bool fits = m_Size.x <= Limit(format.box.x) && m_Size.y <= Limit(format.box.y);
        // Clamping to minSize below makes sure that the loop ends, even for a text that never
        // fits.
        if (fits || format.minSize <= 0 || m_FontSize <= format.minSize)
            break;
        m_FontSize = std::max(m_FontSize * SHRINK_STEP, format.minSize);
    }
    if (format.wrap && format.align == TextAlign::Center && m_Lines.size() > 1)
        EvenOutLines(format.lineSpacing);
    PlaceLines(format);
}

void TextLayout::Measure() {
    const Font& font = Global<Font>();
    m_Advances.clear();
    for (size_t i = 0; i < m_Characters.size(); ++i) {
        const RichChar& character = m_Characters[i];
        float advance = 0;
        if (!character.sprite.empty()) {
            advance = PictureWidth(character.sprite) + 2 * PICTURE_GAP;
        } else if (character.code >= ' ') {
            // Control characters such as line breaks keep an advance of 0, but still get an entry,
            // because m_Advances shares its indices with m_Characters.
            advance = font.Find(character.code).advance + TRACKING + (character.isBold ? 2 * BOLD_THICKNESS : 0);
            if (i + 1 < m_Characters.size())
                advance += font.Kerning(character.code, m_Characters[i + 1].code);
        }
        m_Advances.push_back(advance * character.scale);
    }
}

/// A word wider than the box stays whole and sticks out, which makes a text that may shrink do so.
TextLayout::Line TextLayout::NextLine(size_t begin, float maxWidth) const {
    Line line{begin, begin};
    std::optional<Line> atLastSpace;
    float pen = 0;
    for (; line.end < m_Characters.size() && m_Characters[line.end].code != '\n'; ++line.end) {
        const RichChar& character = m_Characters[line.end];
        pen += m_Advances[line.end];
        if (character.code == ' ') {
            // Remembers the line as it was before this space, whose width is not counted. With "ab
            // cd", advances of 1 and a limit of 4, the pen reaches 5 at "d", so the line returned
            // is "ab" with width 2.
            atLastSpace = line;
            continue;
        }
        if (pen > maxWidth && atLastSpace)
            return *atLastSpace;
        line.width = pen;
        line.scale = std::max(line.scale, character.scale);
    }
    return line;
}

void TextLayout::BreakLines(float width, float lineSpacing) {
    // Line widths are in ems, so the limit is too.
    const float maxWidth = Limit(width) / m_FontSize;
    Vec2 extent(0, 0);
    m_Lines.clear();
    // `end` rests on the space or line break that ended the line, and the +1 steps over it. The
    // `<=` gives an empty text one line, and a text that ends in a line break an empty last one.
    for (size_t begin = 0; begin <= m_Characters.size(); begin = m_Lines.back().end + 1) {
        Line line = NextLine(begin, maxWidth);
        if (line.scale == 0)
            line.scale = 1;
        extent.x = std::max(extent.x, line.width);
        // The first line counts one em, later ones the spacing: three lines of scale 1 at 1.2 make
        // 3.4 ems.
        extent.y += line.scale * (m_Lines.empty() ? 1 : lineSpacing);
        m_Lines.push_back(line);
    }
    m_Size = extent * m_FontSize;
}

/// Narrows the text for as long as that adds no line, so that a centred paragraph does not end on a lone word.
void TextLayout::EvenOutLines(float lineSpacing) {
    const size_t lineCount = m_Lines.size();
    float width = 0;
    do {
        width = m_Size.x;
        BreakLines(width * SHRINK_STEP, lineSpacing);
    } while (m_Lines.size() == lineCount && m_Size.x < width);
    // The loop stops one step too far, so the lines are broken again at the last width that kept
    // their number.
    BreakLines(width, lineSpacing);
}

/// A line is one em high with its capitals in the middle, so a centred caption looks centred.
void TextLayout::PlaceLines(const TextFormat& format) {
    const float capHeight = Global<Font>().CapHeight();
    m_Glyphs.clear();
    // Negated because y points up while lines run down: top alignment in a box 100 high starts at
    // 50.
    float baseline = -AlignedStart(static_cast<int>(format.verticalAlign), format.box.y, m_Size.y);
    for (const Line& line : m_Lines) {
        // With capitals 0.7 em high, the first baseline lies 0.85 em below the top, which leaves
        // 0.15 em above and below them.
        baseline -= m_FontSize * line.scale * (&line == &m_Lines.front() ? (1 + capHeight) / 2 : format.lineSpacing);
        PlaceLine(line,
                  {AlignedStart(static_cast<int>(format.align), format.box.x, line.width * m_FontSize), baseline});
    }
}

void TextLayout::PlaceLine(const Line& line, Vec2 pen) {
    const Font& font = Global<Font>();
    // The pen moves in the loop header, so that characters skipped by `continue` still take up
    // their space.
    for (size_t i = line.begin; i < line.end; pen.x += m_Advances[i++] * m_FontSize) {
        const RichChar& character = m_Characters[i];
        const Sprite sprite = character.sprite;
        if (!sprite && character.code <= ' ')
            continue;
        Font::Glyph shape = font.Find(character.code);
        if (sprite) {
            // Centres the picture on the middle of the capitals: with a cap height of 0.7 it
            // reaches from -0.25 to 0.95 em.
            const Vec2 corner(PICTURE_GAP, (font.CapHeight() - PICTURE_HEIGHT) / 2);
            shape.rect = {corner.x, corner.y, PictureWidth(sprite), PICTURE_HEIGHT};
            shape.uv = sprite.Uv();
        }
        const float size = m_FontSize * character.scale;
        // Shapes without width are left out; AppendLayer divides by the size of the glyph's
        // rectangle.
        if (shape.rect.width > 0)
            m_Glyphs.push_back({Rect::FromCorners(pen + shape.rect.Min() * size, pen + shape.rect.Max() * size),
                                shape.uv, sprite, size, pen.y, character.color, character.isBold, character.isItalic});
    }
}

void AppendText(UIMesh& mesh, const TextLayout& layout, const TextStyle& style, Color color, Vec2 offset) {
    auto faded = [&](Color layer) { return layer.WithAlpha(layer.a * color.a); };
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (!glyph.sprite)
            continue;
        mesh.SetPage(glyph.sprite.Page());
        mesh.AddRect(glyph.rect.Moved(offset), glyph.uv, ToBytes(faded(Color::WHITE)));
    }

    mesh.SetPage(Atlas::FONT_PAGE);
    // Shadow and outline use the full grown shape and ignore colour tags. The letters come last
    // and cover the middle, so only the rim of the outline shows.
    const float outlined = style.thickness + style.outline;
    if (style.shadowColor.a > 0)
        AppendLayer(mesh, layout, outlined, faded(style.shadowColor), false,
                    offset + style.shadowOffset * layout.FontSize());
    if (style.outline > 0)
        AppendLayer(mesh, layout, outlined, faded(style.outlineColor), false, offset);
    AppendLayer(mesh, layout, style.thickness, color, true, offset);
}

} // namespace Engine
