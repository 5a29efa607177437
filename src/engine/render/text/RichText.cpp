/*
 * Turns tagged UTF-8 text into a flat list of characters, each carrying its own look. Parser keeps
 * one TagStack each for scale, colour, bold and italic: an opening tag pushes, a closing one pops,
 * and Emit stamps the current tops on what it appends. Both entry points walk the text in one loop
 * that tries a tag first and otherwise consumes plain text, so a tag that is not understood comes
 * out literally.
 */
#include "engine/render/text/RichText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace Engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr size_t LONGEST_TAG = 80;
constexpr float LARGEST_SCALE = 20;

constexpr std::pair<std::string_view, uint32_t> NAMED_COLORS[] = {
    {"aqua", 0x00ffff},     {"black", 0x000000},   {"blue", 0x3d9bf0},   {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x5fe06f},  {"grey", 0x808080},   {"lightblue", 0xadd8e6},
    {"lime", 0x00ff00},     {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xff9436},   {"purple", 0x9a6cf0},  {"red", 0xff4d40},    {"silver", 0xc0c0c0}, {"teal", 0x1fc2bd},
    {"white", 0xffffff},    {"yellow", 0xffd83d},
};

/// The values of the open tags of one kind. Tags nested too deep keep the value of the deepest that fits.
template <class T>
class TagStack {
public:
    // The base sits at index 0 and Pop never goes below it, so Top has a value even with no tag
    // open.
    explicit TagStack(T base) { m_Values[0] = base; }

    const T& Top() const { return m_Values[std::min(m_Depth, m_Values.size() - 1)]; }

    bool Push(const T& value) {
        // The depth keeps counting when the array is full, so that closing tags still pair up. An
        // eighth nested tag sets it to 8 and stores nothing, and Top goes on reading index 7.
        if (++m_Depth < m_Values.size())
            m_Values[m_Depth] = value;
        return true;
    }

    bool Pop() {
        // A closing tag with no opening one changes nothing; the unsigned depth would otherwise
        // wrap round.
        m_Depth -= m_Depth > 0;
        return true;
    }

private:
    std::array<T, 8> m_Values{};
    size_t m_Depth = 0;
};

Color32 FromRgba(uint32_t rgba) {
    return {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16), static_cast<uint8_t>(rgba >> 8),
            static_cast<uint8_t>(rgba)};
}

std::optional<Color32> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : NAMED_COLORS) {
        if (name == value)
            return FromRgba(rgb << 8 | 0xff);
    }
    uint32_t number = 0;
    const char* end = value.data() + value.size();
    // Comparing the end pointer rejects a value with a non-hex character in it. Eight digits just
    // fill 32 bits, so the number cannot overflow.
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9) ||
        std::from_chars(value.data() + 1, end, number, 16).ptr != end)
        return std::nullopt;
    // "#ff8000" is read as 0xff8000 and becomes 0xff8000ff, fully opaque.
    return FromRgba(value.size() == 7 ? number << 8 | 0xff : number);
}

// At a font size of 20, "40" gives 2 and "150%" gives 1.5.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool isPercent = value.ends_with('%');
    const char* end = value.data() + value.size() - isPercent;
    float number = 0;
    // An empty value, or one outside the range of a float, leaves the number at 0 and fails here.
    // The negated test catches NaN too.
    if (std::from_chars(value.data(), end, number).ptr != end || !(number > 0))
        return std::nullopt;
    return std::min(number / (isPercent ? 100 : fontSize), LARGEST_SCALE);
}

// Needs a non-empty text. The leading one bits of the first byte give the length of the sequence:
// E2 82 AC has three, so the code starts as 2, then becomes 0x82 and 0x20AC.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A single leading one bit marks a continuation byte that has no lead before it.
    if (length == 1 || length > 4)
        return REPLACEMENT;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, so a '<' there can still open a tag.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

class Parser {
public:
    Parser(float fontSize, std::vector<RichChar>& characters) : m_FontSize(fontSize), m_Characters(characters) {}

    /// Consumes the tag that the text starts with; false when it starts with none.
    bool TakeTag(std::string_view& text) {
        const size_t end = text.front() == '<' ? text.substr(0, LONGEST_TAG).find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Emit(char32_t code, std::string_view sprite = {}) {
        m_Characters.push_back({code, sprite, m_Scale.Top(), m_Color.Top(), m_Bold.Top(), m_Italic.Top()});
        return true;
    }

private:
    // False means that the stacks and the output are untouched, so TakeTag can leave the text to
    // be read as plain characters.
    bool Apply(std::string_view tag) {
        if (const size_t equals = tag.find('='); equals != std::string_view::npos)
            return Open(tag.substr(0, equals), tag.substr(equals + 1));
        if (tag == "b" || tag == "i")
            return (tag == "b" ? m_Bold : m_Italic).Push(true);
        if (tag == "/b" || tag == "/i")
            return (tag == "/b" ? m_Bold : m_Italic).Pop();
        if (tag == "/size")
            return m_Scale.Pop();
        if (tag == "/color")
            return m_Color.Pop();
        return tag == "br" && Emit('\n');
    }

    bool Open(std::string_view name, std::string_view value) {
        // The length test keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (name == "color") {
            const std::optional<Color32> color = ParseColor(value);
            return color && m_Color.Push(color);
        }
        if (name == "size") {
            // Measured against the font size of the text, not the enclosing tag: 150% inside 200%
            // gives 1.5, not 3.
            const std::optional<float> scale = ParseScale(value, m_FontSize);
            return scale && m_Scale.Push(*scale);
        }
        return name == "sprite" && !value.empty() && Emit(0, value);
    }

    float m_FontSize;
    std::vector<RichChar>& m_Characters;
    TagStack<float> m_Scale{1};
    TagStack<std::optional<Color32>> m_Color{std::nullopt};
    TagStack<bool> m_Bold{false};
    TagStack<bool> m_Italic{false};
};

} // namespace

void ParseRichText(std::string_view text, float fontSize, std::vector<RichChar>& characters) {
    characters.clear();
    Parser parser(fontSize, characters);
    while (!text.empty()) {
        if (!parser.TakeTag(text))
            parser.Emit(TakeCharacter(text));
    }
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    std::vector<RichChar> emitted;
    Parser parser(1, emitted);
    while (!text.empty()) {
        emitted.clear();
        if (!parser.TakeTag(text)) {
            // Bytes are copied undecoded, so malformed UTF-8 stays as it was. No byte of a
            // multi-byte character equals '<', so this cannot start a tag in the middle of one.
            plain += text.front();
            text.remove_prefix(1);
        } else if (!emitted.empty() && emitted.front().code == '\n') {
            plain += '\n';
        }
    }
    return plain;
}

} // namespace Engine
