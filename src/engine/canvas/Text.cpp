/*
 * Lays out one text for two uses, each with its own cache: m_Shown for the mesh and m_Preferred
 * for measuring, so that asking for a size does not throw away the layout on show.
 */
#include "engine/canvas/Text.h"

namespace Engine {

void Text::SetText(std::string_view text) {
    if (m_Text == text)
        return;
    m_Text = text;
    // The caches compare only formats, so a new text has to empty both; an empty optional differs
    // from every wanted format and forces a new layout.
    m_Shown.format.reset();
    m_Preferred.format.reset();
    MarkDirty();
}

void Text::SetAlignment(TextAlign align, VerticalAlign verticalAlign) {
    Change(m_Format.align, align);
    Change(m_Format.verticalAlign, verticalAlign);
}

Vec2 Text::SizeWithin(float width) const {
    TextFormat format = m_Format;
    format.box = {format.wrap ? width : 0, 0};
    format.minSize = 0;
    return m_Preferred.For(m_Text, format).Size();
}

const TextLayout& Text::GetLayout() const {
    TextFormat format = m_Format;
    format.box = GetRectTransform().Size();
    return m_Shown.For(m_Text, format);
}

void Text::BuildMesh(UIMesh& mesh, const Rect& rect) {
    AppendText(mesh, GetLayout(), m_Style, GetColor(), rect.Center());
}

const TextLayout& Text::CachedLayout::For(std::string_view text, const TextFormat& wanted) {
    if (std::exchange(format, wanted) != wanted)
        layout.Build(text, wanted);
    return layout;
}

} // namespace Engine
