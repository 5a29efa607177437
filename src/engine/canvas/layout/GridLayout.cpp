/*
 * Lays equal cells row by row and aligns them as one block, so a short last row starts at the
 * block's left edge.
 */
#include "engine/canvas/layout/GridLayout.h"

namespace Engine {

void GridLayout::Arrange() {
    const auto& children = PlacedChildren();
    const Vec2 origin = (Room() - ContentSize(children)) * alignment;
    const int columnCount = ColumnCount();
    for (int i = 0; i < std::ssize(children); ++i)
        Place(*children[i], origin + Vec2(i % columnCount, i / columnCount) * (cellSize + spacing), cellSize);
}

Vec2 GridLayout::ContentSize(const std::vector<RectTransform*>& children) const {
    const int count = static_cast<int>(children.size());
    const int columnCount = ColumnCount();
    // Rows round up: 7 children in 3 columns take 3 rows.
    const Vec2 cells(std::min(count, columnCount), (count + columnCount - 1) / columnCount);
    return glm::max(cells * (cellSize + spacing) - spacing, Vec2(0));
}

int GridLayout::ColumnCount() const {
    if (columns > 0)
        return columns;
    // The last cell needs no spacing after it, so the room gets one extra: 320 wide, with cells of
    // 100 and spacing 10, gives 330 / 110, or 3 columns.
    return std::max(1, static_cast<int>((Room().x + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.0f)));
}

} // namespace Engine
