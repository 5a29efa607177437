/*
 * Turns a font into a page of distance fields and a text index. BakeFont opens the font with
 * FreeType, renders each character of the alphabet that the font has, and lets Pack place the
 * cells. The glyphs and cells run in parallel, so the same position in both describes one
 * character. HarfBuzz then opens the font file a second time to measure the kerning. Lengths in
 * the index are fractions of an em, and places on the page are fractions of its sides.
 */
#include "FontBaker.h"

#include "Bitmap.h"
#include "Files.h"
#include "Packing.h"
#include "engine/render/atlas/BakedFormat.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace Bake {
namespace {

constexpr int EM_PIXELS = 64;
/// How far from its edge a glyph's field reaches, which bounds the width of an outline.
constexpr int SPREAD_PIXELS = 14;
constexpr int PAGE_SIDE = 2048;
constexpr int CELL_GRID = 4;
constexpr double EM = EM_PIXELS;

struct Glyph {
    char32_t code;
    double advance;
    int left;
    int top;
    Bitmap field;
};

// Takes the printable part of Latin-1, leaving out the control codes 0x7F to 0x9F, and adds some
// punctuation and signs from beyond it.
std::u32string Alphabet() {
    std::u32string codes = U"–—‘’“”•…€−∞";
    for (char32_t code = 0x20; code <= 0xFF; ++code) {
        if (code < 0x7F || code >= 0xA0)
            codes += code;
    }
    return codes;
}

// The slot belongs to the face and is overwritten by the next load, so everything needed is copied
// out. A space has an empty bitmap, skips the second rendering and keeps just its advance.
Glyph RenderGlyph(FT_Face face, char32_t code) {
    FT_GlyphSlot slot = face->glyph;
    // Rendering twice takes the field from a bitmap, which is not upset by contours that overlap.
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 ||
        (slot->bitmap.width > 0 && FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0))
        throw std::runtime_error(fmt::format("character {} of the font cannot be drawn", static_cast<int>(code)));

    // FreeType gives this advance in 16.16 fixed point, so 0x238000 means 35.5 pixels. The offsets
    // are read after the second rendering, because that one pads the bitmap and moves them.
    Glyph glyph{code, slot->linearHoriAdvance / 65536.0, slot->bitmap_left, slot->bitmap_top,
                Bitmap(static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), 1)};
    // Rows are copied one by one because the pitch may differ from the width.
    for (int y = 0; y < glyph.field.height && glyph.field.width > 0; ++y)
        std::memcpy(glyph.field.At(0, y), slot->bitmap.buffer + y * slot->bitmap.pitch, glyph.field.width);
    return glyph;
}

/// The font keeps its kerning in shaping tables, so each pair is shaped and compared with its plain advance.
std::string KerningLines(const std::filesystem::path& path) {
    const std::unique_ptr<hb_blob_t, void (*)(hb_blob_t*)> blob(hb_blob_create_from_file(path.c_str()),
                                                                hb_blob_destroy);
    const std::unique_ptr<hb_face_t, void (*)(hb_face_t*)> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    const std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> font(hb_font_create(face.get()), hb_font_destroy);
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const double unitsPerEm = hb_face_get_upem(face.get());

    std::string lines;
    for (uint32_t first = '!'; first <= '~'; ++first) {
        for (uint32_t second = '!'; second <= '~'; ++second) {
            const uint32_t pair[] = {first, second};
            hb_buffer_clear_contents(buffer.get());
            hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
            // Clearing the buffer also drops its script and direction, so they are guessed again
            // for each pair.
            hb_buffer_guess_segment_properties(buffer.get());
            hb_shape(font.get(), buffer.get(), nullptr, 0);
            // A pair that shapes into a ligature has one glyph left and no advance to compare.
            if (hb_buffer_get_length(buffer.get()) != 2)
                continue;
            // The plain advance is that of the glyph after shaping, so a substituted glyph is not
            // mistaken for kerning. A new HarfBuzz font is scaled to its units per em: -80 of 1000
            // units is written as -0.080.
            const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)[0].codepoint;
            const int amount = hb_buffer_get_glyph_positions(buffer.get(), nullptr)[0].x_advance -
                               hb_font_get_glyph_h_advance(font.get(), glyph);
            if (amount != 0)
                lines += fmt::format("kern {} {} {:.3f}\n", first, second, amount / unitsPerEm);
        }
    }
    return lines;
}

// Top is measured upwards from the baseline, so top - height is the lower edge: a top of 60 and a
// height of 76 give -16 / 64 = -0.25 em.
std::string GlyphLine(const Glyph& glyph, const Cell& cell, const Cell& page) {
    const double width = glyph.field.width, height = glyph.field.height;
    return fmt::format("glyph {} {:.4f} {} {} {} {} {:.7f} {:.7f} {:.7f} {:.7f}\n", static_cast<int>(glyph.code),
                       glyph.advance / EM, glyph.left / EM, (glyph.top - height) / EM, width / EM, height / EM,
                       1.0 * cell.x / page.width, 1.0 * cell.y / page.height, width / page.width, height / page.height);
}

} // namespace

void BakeFont(const std::filesystem::path& font, const std::filesystem::path& output) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool isOpen = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, font.c_str(), 0, &face) == 0;
    // Made before the check so that the library is also released when only the face failed to
    // open. Releasing it frees the face too.
    const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> owner(library, FT_Done_FreeType);
    if (!isOpen)
        throw std::runtime_error(fmt::format("{}: cannot be read as a font", font.string()));
    FT_Property_Set(library, "bsdf", "spread", &SPREAD_PIXELS);
    FT_Set_Pixel_Sizes(face, 0, EM_PIXELS);

    std::vector<Glyph> glyphs;
    std::vector<Cell> cells;
    for (const char32_t code : Alphabet()) {
        // Without this a missing character would be drawn as the font's placeholder glyph.
        if (FT_Get_Char_Index(face, code) == 0)
            continue;
        const Bitmap& field = glyphs.emplace_back(RenderGlyph(face, code)).field;
        // Rounds up to the next multiple of four and leaves at least one spare pixel between
        // neighbours: 20 and 23 both become 24. It also keeps the byte count of this one-channel
        // page divisible by four, as EncodePage needs.
        cells.push_back({(field.width / CELL_GRID + 1) * CELL_GRID, (field.height / CELL_GRID + 1) * CELL_GRID});
    }
    const Cell page = Pack(cells, PAGE_SIDE);

    const double unitsPerEm = face->units_per_EM;
    // Unscaled metrics are in font units, hence the division by units per em for the height of the
    // capitals. This load reuses the slot, which the finished glyphs no longer need.
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    std::string index = fmt::format("font {} {}\n", face->glyph->metrics.horiBearingY / unitsPerEm, SPREAD_PIXELS / EM);
    Bitmap bitmap(page.width, page.height, 1);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Bitmap& field = glyphs[i].field;
        // Paste cannot repeat the edge of an empty picture.
        if (field.width > 0)
            bitmap.Paste(field, cells[i].x, cells[i].y, field.width, field.height, 0);
        index += GlyphLine(glyphs[i], cells[i], page);
    }
    WriteFile(output / (std::string(Engine::Baked::FONT_PAGE) + Engine::Baked::PAGE_EXTENSION),
              EncodePage(std::move(bitmap), 1));
    WriteFile(output / Engine::Baked::FONT_INDEX, index + KerningLines(font));
}

} // namespace Bake
