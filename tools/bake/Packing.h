#pragma once

#include <span>

namespace Bake {

/// A rectangle to be placed on a page.
struct Cell {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    bool isPlaced = false;
};

/// Places as many cells as fit on a page whose sides are at most `maxSide`, wasting as little of it as it can.
/// The result holds the size of the page.
Cell Pack(std::span<Cell> cells, int maxSide);

} // namespace Bake
