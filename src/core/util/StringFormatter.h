/*
 * A fluent builder for rich text. The plain text stays untouched while each tag method adds an
 * opening half and a closing half to two separate strings; ToString joins the three parts. Tag
 * methods return the same builder, so calls can be chained in any number.
 */
#pragma once

#include <string>
#include <string_view>

namespace Vorn::StringFormatter {

/// Wraps a text in rich-text tags, the first one outermost: RichText("Hi").Bold().Red() gives
/// "<b><color=red>Hi</color></b>".
class FormattedStringBuilder {
public:
    explicit FormattedStringBuilder(std::string text) : m_String(std::move(text)) {}

    // The text alone, without tags.
    const std::string& String() const { return m_String; }
    // Builds a new string on each call and leaves the builder as it is, so more tags can follow.
    std::string ToString() const { return m_OpeningTags + m_String + m_ClosingTags; }
    // Implicit on purpose of use: a finished chain can be passed directly where a std::string is
    // expected.
    operator std::string() const { return ToString(); }

    /// Adds raw text to the opening tags.
    FormattedStringBuilder& Append(std::string_view text);
    /// Adds raw text inside the closing tags so far.
    FormattedStringBuilder& PushToEnd(std::string_view text);

    // Like all tag methods, it returns a reference to this builder. A chain that starts on a
    // temporary must become a string, or be copied, before the full expression ends.
    FormattedStringBuilder& Size(int size);
    // Both halves have to be added together, or the tags no longer pair up.
    FormattedStringBuilder& Bold() { return Append("<b>").PushToEnd("</b>"); }
    FormattedStringBuilder& Italic() { return Append("<i>").PushToEnd("</i>"); }
    // The value goes into the tag unchecked, so it has to be one that the text renderer
    // understands.
    FormattedStringBuilder& Color(std::string_view color);

    // The named colors only pass their lowercase name to Color. Calling two of them nests the tags
    // instead of replacing the first.
    FormattedStringBuilder& Aqua() { return Color("aqua"); }
    FormattedStringBuilder& Black() { return Color("black"); }
    FormattedStringBuilder& Blue() { return Color("blue"); }
    FormattedStringBuilder& Brown() { return Color("brown"); }
    FormattedStringBuilder& Cyan() { return Color("cyan"); }
    FormattedStringBuilder& DarkBlue() { return Color("darkblue"); }
    FormattedStringBuilder& Fuchsia() { return Color("fuchsia"); }
    FormattedStringBuilder& Green() { return Color("green"); }
    FormattedStringBuilder& Grey() { return Color("grey"); }
    FormattedStringBuilder& LightBlue() { return Color("lightblue"); }
    FormattedStringBuilder& Lime() { return Color("lime"); }
    FormattedStringBuilder& Magenta() { return Color("magenta"); }
    FormattedStringBuilder& Maroon() { return Color("maroon"); }
    FormattedStringBuilder& Navy() { return Color("navy"); }
    FormattedStringBuilder& Olive() { return Color("olive"); }
    FormattedStringBuilder& Orange() { return Color("orange"); }
    FormattedStringBuilder& Purple() { return Color("purple"); }
    FormattedStringBuilder& Red() { return Color("red"); }
    FormattedStringBuilder& Silver() { return Color("silver"); }
    FormattedStringBuilder& Teal() { return Color("teal"); }
    FormattedStringBuilder& White() { return Color("white"); }
    FormattedStringBuilder& Yellow() { return Color("yellow"); }

private:
    std::string m_String;
    // Outermost tag first: Bold().Red() leaves "<b><color=red>".
    std::string m_OpeningTags;
    // Innermost tag first, the mirror of the openings: "</color></b>".
    std::string m_ClosingTags;
};

/// Starts a chain of tags on a plain text.
inline FormattedStringBuilder RichText(std::string text) {
    return FormattedStringBuilder(std::move(text));
}

} // namespace Vorn::StringFormatter
