/*
 * Tints a mesh by a gradient laid along an angle over the node's rectangle. Setters store the
 * settings and mark the graphic dirty; ModifyMesh then cuts the quads at the second key time and
 * multiplies every vertex colour, those of the cut included.
 */
#include "ui/gradient/UIFullGradient.h"

#include "engine/canvas/RectTransform.h"
#include "ui/gradient/UIGradientUtils.h"

namespace Vorn {
namespace {

constexpr UIGradientUtils::Arrangements USUAL_ARRANGEMENTS{true, true, true, true, true, true};

// Works channel by channel on a 0 to 1 scale and clamps before rounding: 200 by 0.5 gives 100, and
// a factor above 1 cannot wrap past 255.
Color32 Product(Color32 color, Color factor) {
    auto channel = [](uint8_t value, float by) {
        return static_cast<uint8_t>(RoundToInt(Clamp01(value / 255.0f * by) * 255));
    };
    return {channel(color.r, factor.r), channel(color.g, factor.g), channel(color.b, factor.b),
            channel(color.a, factor.a)};
}

} // namespace

std::vector<float> UIFullGradient::GetKeyTimes(const Gradient& gradient) {
    std::vector<float> times;
    times.reserve(gradient.colorKeys.size() + gradient.alphaKeys.size());
    for (const Gradient::ColorKey& key : gradient.colorKeys)
        times.push_back(key.time);
    for (const Gradient::AlphaKey& key : gradient.alphaKeys)
        times.push_back(key.time);
    std::ranges::sort(times);
    // Drops only neighbouring duplicates, so the sort must come first.
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

void UIFullGradient::SetGradient(Gradient gradient) {
    // Read before the move below empties the parameter.
    m_KeyTimes = GetKeyTimes(gradient);
    m_Gradient = std::move(gradient);
    MarkDirty();
}

void UIFullGradient::SetAngle(float angle) {
    m_Angle = angle;
    MarkDirty();
}

void UIFullGradient::ModifyMesh(UIMesh& mesh) {
    if (!IsEnabled())
        return;
    const auto axis = UIGradientUtils::LocalPositionMatrix(RectTransform::Of(GetNode()).GetRect(), m_Angle);
    // Keys at 0, 0.5 and 1 cut at 0.5. The cut comes before the colouring, so that new vertices
    // get the gradient's colour at their own time.
    if (m_KeyTimes.size() > 1)
        UIGradientUtils::Slice(mesh, axis, m_KeyTimes[1], USUAL_ARRANGEMENTS);
    for (UIQuad& quad : mesh.Quads()) {
        for (UIVertex& vertex : quad)
            vertex.color = Product(vertex.color, m_Gradient.Evaluate((axis * vertex.position).y));
    }
}

} // namespace Vorn
