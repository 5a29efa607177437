/*
 * Finds a page size by trial: Pack runs stb_rect_pack at a series of widths and keeps the width
 * whose used area is smallest. PackAtWidth writes places into the cells and reports the extent
 * they cover.
 */
#include "Packing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <vector>

namespace Bake {
namespace {

constexpr int WIDTH_STEP = 128;

Cell PackAtWidth(std::span<Cell> cells, int width, int maxHeight) {
    std::vector<stbrp_rect> rects(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        rects[i].w = cells[i].width;
        rects[i].h = cells[i].height;
    }
    // With as many nodes as the page is wide, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, maxHeight, nodes.data(), width);

    Cell page;
    // True only if every cell found a place; the size still covers those that did.
    page.isPlaced = stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i].isPlaced = rects[i].was_packed != 0;
        if (!cells[i].isPlaced)
            continue;
        cells[i].x = rects[i].x;
        cells[i].y = rects[i].y;
        page.width = std::max(page.width, cells[i].x + cells[i].width);
        page.height = std::max(page.height, cells[i].y + cells[i].height);
    }
    return page;
}

} // namespace

Cell Pack(std::span<Cell> cells, int maxSide) {
    // Stays at the full width when no trial holds all cells, so that as many as possible are
    // placed.
    int bestWidth = maxSide;
    int bestArea = maxSide * maxSide;
    for (int width = WIDTH_STEP; width <= maxSide; width += WIDTH_STEP) {
        const Cell page = PackAtWidth(cells, width, maxSide);
        if (page.isPlaced && page.width * page.height < bestArea) {
            bestWidth = width;
            bestArea = page.width * page.height;
        }
    }
    // Each trial overwrote the places in the cells, so the best one is run again.
    return PackAtWidth(cells, bestWidth, maxSide);
}

} // namespace Bake
