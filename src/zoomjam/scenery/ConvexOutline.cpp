#include "zoomjam/scenery/ConvexOutline.h"

#include <algorithm>

namespace Vorn::Zoomjam {
namespace {

/// Above zero when a, b, c turn counter-clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

} // namespace

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    // Andrew's monotone chain: the lower chain from left to right, then the upper one back. A point that does not turn
    // the chain counter-clockwise lies inside or on it, and is dropped.
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3)
        return points;
    std::vector<Vec2> hull(2 * points.size());
    size_t size = 0;
    const auto chain = [&](auto first, auto last, size_t floor) {
        for (auto point = first; point != last; ++point) {
            while (size >= floor + 2 && Turn(hull[size - 2], hull[size - 1], *point) <= 0)
                --size;
            hull[size++] = *point;
        }
    };
    chain(points.begin(), points.end(), 0);
    chain(points.rbegin() + 1, points.rend(), size - 1);
    hull.resize(size - 1);
    return hull;
}

float Penetration(std::span<const Vec2> a, std::span<const Vec2> b) {
    // Two convex shapes are apart exactly when their shadows on the normal of some edge of one of them are apart.
    float least = INFINITY;
    for (std::span<const Vec2> outline : {a, b})
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
            if (edge == Vec2(0))
                continue;
            const Vec2 normal = glm::normalize(Vec2(-edge.y, edge.x));
            const auto extent = [normal](std::span<const Vec2> points) {
                const auto [low, high] =
                    std::ranges::minmax(points, {}, [normal](Vec2 p) { return glm::dot(p, normal); });
                return std::pair(glm::dot(low, normal), glm::dot(high, normal));
            };
            const auto [lowA, highA] = extent(a);
            const auto [lowB, highB] = extent(b);
            least = std::min(least, std::min(highA, highB) - std::max(lowA, lowB));
        }
    return least;
}

} // namespace Vorn::Zoomjam
