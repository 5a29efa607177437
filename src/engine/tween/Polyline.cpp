/*
 * Turns waypoints into a chain of points, each with its share of the total length. `PointAt`
 * searches those shares, so equal steps in the fraction cover equal distances along the chain.
 */
#include "engine/tween/Polyline.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int LEGS_PER_CURVE = 24;

// Gives `from` at t = 0 and `to` at t = 1, with a slope at each end of half the chord between its
// neighbours.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 leave = (to - before) / 2.f, arrive = (after - from) / 2.f, span = to - from;
    return from + t * (leave + t * (3.f * span - 2.f * leave - arrive + t * (leave + arrive - 2.f * span)));
}

} // namespace

Polyline::Polyline(std::span<const Vec3> waypoints, bool isCurved, bool isClosed)
    : m_Legs(isCurved ? LEGS_PER_CURVE : 1) {
    const int count = static_cast<int>(waypoints.size());
    if (count == 0)
        return;
    // Neighbours beyond the ends wrap round on a closed route and repeat the end point on an open
    // one. Adding `count` keeps index -1 from giving a negative remainder.
    const auto at = [&](int i) { return waypoints[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const int last = isClosed ? count : count - 1;
    for (int i = 0; i < last; ++i)
        for (int leg = 0; leg < m_Legs; ++leg)
            m_Points.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(leg) / m_Legs));
    m_Points.push_back(at(last));

    m_Fractions.push_back(0);
    for (size_t i = 1; i < m_Points.size(); ++i)
        m_Fractions.push_back(m_Fractions.back() + glm::distance(m_Points[i - 1], m_Points[i]));
    // If all points coincide, the fractions stay 0 instead of being divided by 0.
    if (const float length = m_Fractions.back(); length > 0)
        for (float& fraction : m_Fractions)
            fraction /= length;
}

Vec3 Polyline::PointAt(float fraction) const {
    // Finds the first point strictly beyond `fraction`, so the leg before it has a length above 0
    // even where points repeat.
    const size_t next = std::ranges::upper_bound(m_Fractions, fraction) - m_Fractions.begin();
    if (next == 0 || next == m_Points.size())
        return next == 0 ? m_Points.front() : m_Points.back();
    return Lerp(m_Points[next - 1], m_Points[next], InverseLerp(m_Fractions[next - 1], m_Fractions[next], fraction));
}

} // namespace Engine
