#pragma once

#include "core/Vorn.h"
#include "engine/base/Math.h"
#include "engine/canvas/layout/LayoutRule.h"

namespace Vorn::Kit {

/// Keeps the rectangle of a text the size of that text, up to a width.
class LabelFitter : public LayoutRule {
public:
    explicit LabelFitter(float maxWidth) : maxWidth(maxWidth) {}

    void Measure() override;

    float maxWidth;
    bool fitsWidth = true;
    bool fitsHeight = true;
};

/// Scales its node, up to `maxScale`, so that its rectangle stays inside that of the parent.
class ScaleToFit : public LayoutRule {
public:
    explicit ScaleToFit(Vec2 margin, float maxScale = 1) : m_Margin(margin), m_MaxScale(maxScale) {}

    void Arrange() override;

private:
    Vec2 m_Margin;
    float m_MaxScale;
};

} // namespace Vorn::Kit
