#pragma once

#include "core/Vorn.h"
#include "engine/render/TextStyle.h"

#include <string_view>

/// The look of the game's interface, and the pieces that its screens are made of.
namespace Vorn::Kit {

inline constexpr Color INK = Color::Hex(0x23304a);
inline constexpr Color CREAM = Color::Hex(0xfff7e6);
inline constexpr Color SAND = Color::Hex(0xf1dfba);
inline constexpr Color GO = Color::Hex(0x3fbf6b);
inline constexpr Color BLUE = Color::Hex(0x3d9bf0);
inline constexpr Color CORAL = Color::Hex(0xf9634f);
inline constexpr Color SUN = Color::Hex(0xffc531);
inline constexpr Color ORANGE = Color::Hex(0xff9436);
inline constexpr Color VIOLET = Color::Hex(0x9a6cf0);
inline constexpr Color TEAL = Color::Hex(0x1fc2bd);
inline constexpr Color GRASS = Color::Hex(0x9bd867);
inline constexpr Color ROAD = Color::Hex(0x55617a);
inline constexpr Color KERB = Color::Hex(0xe9e4d6);
/// Laid over whatever is behind a popup.
inline constexpr Color SHADE = Color::Hex(0x141c30, 0.78f);

// In canvas units. The canvas is at least 1080 x 1920: 1080 x 2520 at 9:21 and 1440 x 1920 at 3:4.
inline constexpr float LEAST_TAP_SIZE = 120;
inline constexpr float LEAST_FONT_SIZE = 34;
/// What is kept free for the banner along the bottom edge.
inline constexpr float BANNER_ROOM = 180;

/// The colour of a button, a ribbon or a bar. Green means go. Only buttons come in Cream and Grey, and bars not in
/// Orange or Teal either.
enum Tone { Go, Blue, Coral, Sun, Orange, Violet, Teal, Cream, Grey };

/// A way of writing. The first three are ink, for panels; the others are outlined, for scenery.
enum Lettering {
    Heading,  ///< 64
    Body,     ///< 46
    Note,     ///< 36, muted
    Outlined, ///< 48, white
    Title,    ///< 80, white
    Grand,    ///< 120, gold
};

/// A point of the parent's rectangle.
enum Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// What a control sounds like.
enum class Click { Silent, Other, Play };

struct TextLook {
    float size;
    Color color;
    TextStyle style;
};

TextLook LookOf(Lettering lettering);
/// For writing on something of that tone.
TextLook LookOf(Tone tone, float size);

/// How the kit's sprites are named: "kit/button_" and then this.
std::string_view NameOf(Tone tone);

/// As fractions from the bottom-left corner.
Vec2 PointOf(Anchor anchor);

} // namespace Vorn::Kit
