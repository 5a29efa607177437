#include "meta/saga/RoadStrip.h"

#include "meta/saga/SagaRoad.h"

namespace Vorn::SagaMap {

namespace {

constexpr int QUADS_PER_TILE = 6;
/// Each stretch runs a little into the next, so that no crack opens between them.
constexpr float OVERLAP = 1.5f;

/// The distance along the road from `fromY` to each whole unit of height above it.
std::vector<float> MeasureRoad(float fromY, float toY) {
    std::vector<float> distances{0};
    for (float y = fromY; y < toY; y++)
        distances.push_back(distances.back() + glm::distance(SagaRoad::PointAt(y), SagaRoad::PointAt(y + 1)));
    return distances;
}

} // namespace

void RoadStrip::BuildMesh(UIMesh& mesh, const Rect&) {
    const Sprite sprite = GetSprite();
    const std::vector<float> distances = MeasureRoad(m_FromY, m_ToY + OVERLAP);
    const int quadCount = QUADS_PER_TILE * std::max(1, static_cast<int>(distances.back() / sprite.Size().y + 0.5f));

    // Steps of equal length, not of equal height, keep the dashes even through the bends.
    auto corner = [&](int step, float side, float v) {
        const float distance = distances.back() * step / quadCount;
        const auto passed = std::ranges::lower_bound(distances.begin(), distances.end() - 1, distance);
        const float y = m_FromY + static_cast<float>(passed - distances.begin());
        const Vec2 along = SagaRoad::DirectionAt(y);
        const Vec2 across = Vec2(along.y, -along.x) * sprite.Size().x * (side - 0.5f);
        const Rect& uv = sprite.Uv();
        return UIVertex{SagaRoad::PointAt(y) + across, uv.Min() + uv.Size() * Vec2(side, v), ToBytes(GetColor())};
    };

    mesh.SetPage(sprite.Page());
    for (int step = 0; step < quadCount; step++) {
        const float low = static_cast<float>(step % QUADS_PER_TILE) / QUADS_PER_TILE;
        const float high = low + 1.0f / QUADS_PER_TILE;
        mesh.AddQuad(
            {corner(step, 0, low), corner(step + 1, 0, high), corner(step + 1, 1, high), corner(step, 1, low)});
    }
}

} // namespace Vorn::SagaMap
