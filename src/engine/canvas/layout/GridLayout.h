#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {

/// Cells of one size, filled row by row.
class GridLayout : public LayoutGroup {
public:
    void Arrange() override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 takes as many as fit.
    int columns = 0;

private:
    Vec2 ContentSize(const std::vector<RectTransform*>& children) const override;
    int ColumnCount() const;
};

} // namespace Engine
