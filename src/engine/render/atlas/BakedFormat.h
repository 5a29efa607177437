#pragma once

#include <cstdint>

/// The files that the bake step writes and the game reads. They are made on the machine that builds the game, so
/// they are in its byte order.
///
/// `sprites.txt` has a line "name page x y width height unitsWide unitsHigh left top right bottom" for each sprite:
/// its place on its page as fractions from the top-left corner, then its size and nine-slice border in canvas units.
/// `font.txt` has a line "font capHeight spread", a line "glyph code advance left bottom width
/// height x y width height" for each character and a line "kern first second amount" for each kerned pair, in ems.
/// A `.page` file is a PageHeader and then, for each mip level, a word count and that many words of packed pixels.
namespace Engine::Baked {

constexpr const char* FOLDER = "baked";
constexpr const char* SPRITE_INDEX = "sprites.txt";
constexpr const char* FONT_INDEX = "font.txt";
constexpr const char* FONT_PAGE = "font";
constexpr const char* PAGE_EXTENSION = ".page";
/// The same page without its first level, for small screens. The font has none.
constexpr const char* HALF_PAGE_EXTENSION = ".half";

/// Change it with the format: it is part of every page's name, so all are then baked again.
constexpr uint32_t PAGE_MAGIC = 0x32474150;
constexpr uint32_t MAX_PAGE_SIDE = 4096;

/// A packed word with this bit set says how often the next word repeats; any other, how many plain words follow.
constexpr uint32_t RUN_BIT = 0x80000000;

struct PageHeader {
    uint32_t magic = PAGE_MAGIC;
    uint32_t width = 0;
    uint32_t height = 0;
    /// 4 for premultiplied RGBA, 1 for a distance field.
    uint32_t channels = 4;
    uint32_t levels = 1;
};

} // namespace Engine::Baked
