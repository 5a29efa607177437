/*
 * Picks the cells for a billboard by trying each suitable cell as the lower left corner of a
 * block. GetSuitableTiles narrows the bounds, GetValidGridPositions checks the whole block, and
 * the nearest block that fits wins.
 */
#include "zoomjam/scenery/BillboardSpot.h"

#include <algorithm>
#include <climits>

namespace Vorn::Zoomjam {
namespace {

const Cell BLOCK_SIZE{4, 3};

/// Leaves out the rows far below and far above the board.
Cells GetSuitableTiles(Cell low, Cell high, const std::function<bool(Cell)>& isFree) {
    // For rows -7 to 28 the height is 35, so the rows from 3 to 20 remain.
    const int height = high.y - low.y;
    const int bottom = low.y < 0 ? low.y + int(height / 3.5) : low.y;
    const int top = high.y >= 24 ? high.y - height / 4 : high.y;
    Cells cells;
    for (int x = low.x; x <= high.x; ++x)
        for (int y = bottom; y <= top; ++y)
            if (isFree({x, y}))
                cells.emplace_back(x, y);
    return cells;
}

// All or nothing: one unsuitable cell gives an empty block.
Cells GetValidGridPositions(Cell corner, const Cells& suitable) {
    Cells block;
    for (int x = 0; x < BLOCK_SIZE.x; ++x)
        for (int y = 0; y < BLOCK_SIZE.y; ++y) {
            block.push_back(corner + Cell(x, y));
            if (std::ranges::find(suitable, block.back()) == suitable.end())
                return {};
        }
    return block;
}

} // namespace

Cells FindBestGridPositions(Cell boundsMin, Cell boundsMax, const std::function<bool(Cell)>& isFree) {
    const Cells suitable = GetSuitableTiles(boundsMin, boundsMax, isFree);
    // With x from 0 to 10 and a top row of 18, this is (5, 6).
    const Cell wanted{(boundsMin.x + boundsMax.x) / 2, boundsMax.y - int(boundsMax.y / 1.5)};
    Cells best;
    int bestDistance = INT_MAX;
    for (Cell corner : suitable) {
        const Cell away = corner - wanted;
        const int distance = away.x * away.x + away.y * away.y;
        // Skips the costlier block check, and on a tie keeps the earlier corner, the one with the
        // smaller x, then y.
        if (distance >= bestDistance)
            continue;
        if (Cells block = GetValidGridPositions(corner, suitable); !block.empty()) {
            best = std::move(block);
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Vorn::Zoomjam
