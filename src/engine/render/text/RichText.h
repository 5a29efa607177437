#pragma once

#include "engine/base/Color32.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One character or inline picture of a text, with the look that the tags round it give it.
struct RichChar {
    char32_t code = 0;
    /// The name of an inline sprite, pointing into the parsed text; empty for a character.
    std::string_view sprite;
    /// Its size as a multiple of the text's font size.
    float scale = 1;
    std::optional<Color32> color;
    bool isBold = false;
    bool isItalic = false;
};

/// Replaces `characters` with those of a UTF-8 text. The tags are <b>, <i>, <size=40>, <size=150%>, <color=green> and
/// <color=#rrggbb[aa]>, each with its closing tag, and <br> and <sprite=icons/coin>. Anything else in angle brackets
/// is plain text, and bytes that are not UTF-8 are U+FFFD.
void ParseRichText(std::string_view text, float fontSize, std::vector<RichChar>& characters);

/// The text as a reader sees it: without its tags and pictures.
std::string StripRichText(std::string_view text);

} // namespace Engine
