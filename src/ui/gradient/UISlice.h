#pragma once

#include "engine/canvas/MeshEffect.h"
#include "engine/canvas/RectTransform.h"
#include "ui/gradient/UIGradientUtils.h"

namespace Vorn {

/// Cuts the quads of a graphic along one line and changes no colour, which gives a later effect vertices to work on.
/// The settings take effect at the graphic's next rebuild.
class UISlice : public MeshEffect, public UIGradientUtils::Arrangements {
public:
    void ModifyMesh(UIMesh& mesh) override {
        const Rect rect = RectTransform::Of(GetNode()).GetRect();
        if (IsEnabled())
            UIGradientUtils::Slice(mesh, UIGradientUtils::LocalPositionMatrix(rect, m_angle), m_slice, *this);
    }

    /// The direction of a gradient, in degrees, and the time along it at which to cut.
    float m_angle = 0;
    float m_slice = 0.5f;
};

} // namespace Vorn
