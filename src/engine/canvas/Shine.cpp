#include "engine/canvas/Shine.h"

#include "engine/scene/Time.h"

namespace Engine {
namespace {

// In heights of the rectangle.
constexpr float HALF_WIDTH = 0.4f;
constexpr float SLANT = 0.5f;

} // namespace

Shine::Shine() {
    raycastTarget = false;
    SetAlpha(0.55f);
}

// The first frame shows the sweep at its start.
void Shine::Update() {
    Change(m_Progress, Clamp01(m_Time / sweepSeconds));
    m_Time = Repeat(m_Time + Time::Delta(), sweepSeconds + restSeconds);
}

void Shine::BuildMesh(UIMesh& mesh, const Rect& rect) {
    // At either end of the sweep the band lies wholly outside the rectangle. Drawing nothing then spares the masked
    // drawing while the shine rests, and spares the first frame the cost of readying it.
    if (m_Progress <= 0 || m_Progress >= 1)
        return;
    const float reach = HALF_WIDTH * rect.height;
    const float slant = SLANT * rect.height;
    const float middle = Lerp(rect.x - reach - slant, rect.Max().x + reach, m_Progress);
    const Color32 bright = ToBytes(GetColor()), clear = ToBytes(GetColor().WithAlpha(0));
    auto vertex = [&](float offset, float rise) {
        return UIVertex{
            {middle + offset + slant * rise, rect.y + rect.height * rise}, {}, offset == 0 ? bright : clear};
    };
    for (const float side : {-reach, reach})
        mesh.AddQuad({vertex(side, 0), vertex(side, 1), vertex(0, 1), vertex(0, 0)});
}

} // namespace Engine
