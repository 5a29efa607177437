#pragma once

#include "core/Vorn.h"
#include "engine/base/Gradient.h"
#include "engine/canvas/MeshEffect.h"

namespace Vorn {

/// Multiplies the colours of a graphic by a gradient that runs across its rectangle. Quads are cut where the gradient
/// has its second key, so one key between the ends shows exactly; further keys only colour the vertices there are.
class UIFullGradient : public MeshEffect {
public:
    /// Every time that has a colour key or an alpha key, once, in ascending order.
    static std::vector<float> GetKeyTimes(const Gradient& gradient);

    const Gradient& GetGradient() const { return m_Gradient; }
    void SetGradient(Gradient gradient);
    /// In degrees: 0 runs from bottom to top, 90 from left to right.
    void SetAngle(float angle);

    void ModifyMesh(UIMesh& mesh) override;

    /// The angle is always taken in the rectangle stretched to a square, whatever this says.
    bool m_ignoreRatio = true;

private:
    Gradient m_Gradient;
    std::vector<float> m_KeyTimes;
    float m_Angle = 0;
};

} // namespace Vorn
