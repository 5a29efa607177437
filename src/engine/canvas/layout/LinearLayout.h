#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {

/// A row, left to right, or a column, top to bottom. A child keeps its size unless its LayoutElement asks otherwise.
class LinearLayout : public LayoutGroup {
public:
    enum Direction { Row, Column };

    explicit LinearLayout(Direction direction, float spacing = 0) : direction(direction), spacing(spacing) {}

    void Arrange() override;

    Direction direction;
    float spacing;
    /// Makes every child as tall as the row, or as wide as the column.
    bool stretchAcross = false;

private:
    Vec2 ContentSize(const std::vector<RectTransform*>& children) const override;
    Vec2 AskedSize(const RectTransform& child) const;

    int Along() const { return direction == Row ? 0 : 1; }
    int Across() const { return 1 - Along(); }
};

} // namespace Engine
