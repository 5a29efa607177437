/*
 * Builds the kit's texts. The overloads of Label lead from a plain string to a TextLook, and the
 * last one creates the node, which the others, Paragraph and Ribbon go through.
 */
#include "engine/canvas/Text.h"
#include "scene/kit/Element.h"
#include "scene/kit/parts/Fitters.h"

namespace Vorn::Kit {

Element Element::Label(Name name, std::string_view text) const {
    return Label(name, text, m_IsOnPanel ? Body : Outlined);
}

Element Element::Label(Name name, std::string_view text, Lettering lettering) const {
    return Label(name, text, LookOf(lettering));
}

Element Element::Label(Name name, std::string_view text, const TextLook& look) const {
    const Element label = Child(name);
    Text& letters = label.Add<Text>();
    letters.SetText(text);
    letters.SetFormat({.size = look.size, .minSize = LEAST_FONT_SIZE});
    letters.SetColor(look.color);
    letters.SetStyle(look.style);
    label.Add<LabelFitter>(m_TextRoom);
    return label;
}

Element Element::Paragraph(Name name, std::string_view text) const {
    const Element paragraph = Label(name, text).Width(m_TextRoom);
    paragraph.Get<Text>().SetWrap(true);
    return paragraph;
}

Element Element::Ribbon(Name name, std::string_view text, Tone tone, float width) const {
    const Element ribbon = Picture(name, fmt::format("kit/ribbon_{}", NameOf(tone))).Size(width, 190);
    // Keeps 120 free at either end, 20 above and 66 below: a ribbon 800 wide leaves 560 x 104 for
    // the caption, which sits higher than the middle of the picture.
    ribbon.Label("caption", text, LookOf(tone, 76)).Fill(120, 20, 120, 66);
    return ribbon;
}

} // namespace Vorn::Kit
