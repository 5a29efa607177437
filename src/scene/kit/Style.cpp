/*
 * Turns the kit's enums into what drawing needs: a Lettering or a Tone into a TextLook, a Tone
 * into a part of a sprite's name, an Anchor into a point.
 */
#include "scene/kit/Style.h"

namespace Vorn::Kit {
namespace {

struct ToneInfo {
    std::string_view name;
    Color dark;
};

// Indexed by Tone, so the rows must stay in the order of that enum, from Go as "green" to Grey as
// "disabled".
constexpr ToneInfo TONES[] = {
    {"green", Color::Hex(0x1a6b3f)},    {"blue", Color::Hex(0x1c4f94)},
    {"coral", Color::Hex(0x962a31)},    {"sun", Color::Hex(0x9a5a0c)},
    {"orange", Color::Hex(0x9c4512)},   {"violet", Color::Hex(0x4f2f9c)},
    {"teal", Color::Hex(0x0b6670)},     {"cream", INK},
    {"disabled", Color::Hex(0x55617a)},
};

TextLook Inked(float size, Color color, float thickness) {
    return {size, color, {.thickness = thickness}};
}

TextLook Edged(float size, Color color, Color edge, float outline) {
    return {size,
            color,
            {.thickness = 0.02f,
             .outline = outline,
             .outlineColor = edge,
             .shadowOffset = {0, -0.06f},
             .shadowColor = edge}};
}

} // namespace

TextLook LookOf(Lettering lettering) {
    switch (lettering) {
    case Heading: return Inked(64, INK, 0.02f);
    case Body: return Inked(46, INK, 0.008f);
    case Note: return Inked(36, ROAD, 0.008f);
    case Outlined: return Edged(48, Color::WHITE, INK, 0.1f);
    case Title: return Edged(80, Color::WHITE, INK, 0.09f);
    case Grand: break;
    }
    return Edged(120, SUN, INK, 0.08f);
}

TextLook LookOf(Tone tone, float size) {
    // White letters would be lost on cream, so that tone gets plain ink; the others are edged with
    // their own dark shade.
    return tone == Cream ? Inked(size, INK, 0.02f) : Edged(size, Color::WHITE, TONES[tone].dark, 0.08f);
}

std::string_view NameOf(Tone tone) {
    return TONES[tone].name;
}

Vec2 PointOf(Anchor anchor) {
    // The enum runs through rows of three from the bottom: Right is 5, so column 5 % 3 = 2 and row
    // 5 / 3 = 1, halved to (1, 0.5).
    return Vec2(anchor % 3, anchor / 3) / 2.0f;
}

} // namespace Vorn::Kit
