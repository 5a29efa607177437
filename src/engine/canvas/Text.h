#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/TextLayout.h"

namespace Engine {

/// Rich text (see ParseRichText) set in the rectangle of its node. The graphic's colour is that of the letters. It
/// takes no taps unless it is told to.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);

    /// Its `box` is ignored: that is the rectangle.
    const TextFormat& Format() const { return m_Format; }
    void SetFormat(const TextFormat& format) { Change(m_Format, format); }
    float FontSize() const { return m_Format.size; }
    void SetFontSize(float size) { Change(m_Format.size, size); }
    void SetAlignment(TextAlign align, VerticalAlign verticalAlign = VerticalAlign::Middle);
    void SetWrap(bool wrap) { Change(m_Format.wrap, wrap); }
    /// Lets the text shrink, down to this size, to fit its rectangle; 0 forbids it.
    void SetMinFontSize(float size) { Change(m_Format.minSize, size); }

    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style) { Change(m_Style, style); }

    /// At the full font size; wrapped, if it wraps, to that width.
    Vec2 SizeWithin(float width) const;
    Vec2 PreferredSize() const override { return SizeWithin(GetRectTransform().Size().x); }
    /// The text as it is shown now.
    const TextLayout& GetLayout() const;

protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect) override;

private:
    /// A layout that is redone only for another text or format.
    struct CachedLayout {
        TextLayout layout;
        std::optional<TextFormat> format;

        const TextLayout& For(std::string_view text, const TextFormat& wanted);
    };

    std::string m_Text;
    TextFormat m_Format;
    TextStyle m_Style;
    mutable CachedLayout m_Shown;
    mutable CachedLayout m_Preferred;
};

} // namespace Engine
