#pragma once

#include "engine/canvas/layout/LayoutRule.h"

namespace Engine {

/// Keeps its rectangle just large enough for the layout group on its node or, without one, for the graphic.
class ContentFitter : public LayoutRule {
public:
    enum Fit { Width, Height, Both };

    explicit ContentFitter(Fit fit) : fit(fit) {}

    void Measure() override;

    Fit fit;
};

} // namespace Engine
