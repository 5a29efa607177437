/*
 * Builds the triangle surfaces of basic shapes and reshapes them. Box and Cylinder only work out
 * an outline for Prism, and Sphere a profile for Lathe; those two stack rings of points and join
 * each to the one below. The order of the points carries meaning throughout: outlines run
 * clockwise from above, so that triangles come out clockwise from outside and Normal points
 * outwards. Points must be in place before triangles that use them are added, since AddTriangle
 * measures them.
 */
#include "engine/render/model/Surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Engine {
namespace {

constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;

// Negative when b turns clockwise from a, with x to the right and the second axis up.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Drops triangles without area, such as those at the tip of a cone, where two corners coincide;
// they have no normal.
void AddTriangle(Surface& surface, std::array<int, 3> triangle) {
    if (glm::length(surface.Normal(triangle)) > 1e-9f)
        surface.triangles.push_back(triangle);
}

/// Joins a ring of points, clockwise from above, to the one over it.
void JoinRings(Surface& surface, int lower, int upper, int count, bool closed) {
    // An open ring gets no quad from its last point back to the first. In a closed ring of 4 with
    // lower 0 and upper 4, i = 3 gives (3, 0, 4) and (3, 4, 7).
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const int next = (i + 1) % count;
        AddTriangle(surface, {lower + i, lower + next, upper + next});
        AddTriangle(surface, {lower + i, upper + next, upper + i});
    }
}

/// Fills a clockwise outline by cutting off one convex corner after another that holds no other point.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // `misses` counts the corners refused in a row. A whole round without a cut ends the loop, so
    // an outline that crosses itself cannot hang it; it may then be filled only in part.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto inside = [&](int i) {
            const Vec2 p = outline[i];
            // The last comparison lets a point on the line from c to a count as inside, as that
            // line becomes the new edge. The corners a and c lie on it themselves and are exempt.
            return Cross(b - a, p - a) < 0 && Cross(c - b, p - b) < 0 && Cross(a - c, p - c) <= 0 && p != a && p != c;
        };
        // A corner on a straight line also passes and is cut off, giving a flat triangle that
        // AddTriangle later drops.
        if (Cross(b - a, c - b) <= 0 && std::ranges::none_of(left, inside)) {
            triangles.push_back(ear);
            left.erase(left.begin() + at);
            misses = 0;
        } else {
            ++misses;
        }
        // Moving on after a cut too spreads the cuts around the outline instead of fanning them
        // all from one corner.
        ++at;
    }
    return triangles;
}

/// Where a corner of a clockwise outline goes when both its edges move inwards.
Vec2 Inset(const std::vector<Vec2>& outline, size_t i, float distance) {
    const auto inward = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); };
    const Vec2 before = inward(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
    const Vec2 after = inward(outline[i], outline[(i + 1) % outline.size()]);
    // At a right angle the dot product is 0, so a distance of 0.1 moves the corner (1, 1) of a
    // square to (0.9, 0.9). The lower limit of 0.3 keeps very sharp corners from shooting far
    // inwards.
    return outline[i] + (before + after) * (distance / std::max(1 + glm::dot(before, after), 0.3f));
}

/// The side of an upright shape as (inset, y) points. A wide bevel gets a second facet to look round.
std::vector<Vec2> SideProfile(float height, float bevel) {
    if (height <= 0)
        return {{0, 0}};
    bevel = std::min(bevel, height);
    std::vector<Vec2> profile{{0, 0}};
    // A bevel as high as the shape starts at the ground, where this point would repeat the first
    // one.
    if (bevel < height)
        profile.push_back({0, height - bevel});
    // 0.29 is about 1 - cos 45°, the middle of a quarter circle. Height 1 and bevel 0.1 give (0,
    // 0), (0, 0.9), (0.029, 0.971), (0.1, 1).
    if (bevel >= 0.07f)
        profile.push_back({bevel * 0.29f, height - bevel * 0.29f});
    if (bevel > 0)
        profile.push_back({bevel, height});
    return profile;
}

} // namespace

Surface Surface::Box(Vec3 size, float round, float bevel) {
    const Vec2 half = Vec2(size.x, size.z) / 2.f;
    // The corner radius stays larger than the bevel, so that the inset top ring keeps a little of
    // its arc, and just under half the shorter side, so that neighbouring arcs do not meet. Round
    // 0.02 and bevel 0.1 on a unit cube give a radius of 0.105, two steps and 12 outline points.
    round = std::min(std::max(round, bevel * 1.05f), std::min(half.x, half.y) * 0.999f);
    const int steps = round <= 0 ? 0 : round < 0.06f ? 1 : round < 0.15f ? 2 : round < 0.4f ? 3 : 6;
    std::vector<Vec2> outline;
    const Vec2 corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= steps; ++step) {
            // Each corner's arc starts where the previous one ended, from +z towards +x, which is
            // clockwise from above. With no steps the divisor of 1 avoids 0 / 0.
            const float angle = (corner + float(step) / std::max(steps, 1)) * QUARTER_TURN;
            outline.push_back(corners[corner] * (half - round) + Vec2(std::sin(angle), std::cos(angle)) * round);
        }
    return Prism(std::move(outline), size.y, std::min(bevel, round * 0.96f));
}

Surface Surface::Prism(std::vector<Vec2> outline, float height, float bevel) {
    // Equal neighbours would form an edge without a direction, which Inset cannot normalise.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    const int count = int(outline.size());
    float area = 0;
    for (int i = 0; i < count; ++i)
        area += Cross(outline[i], outline[(i + 1) % count]);
    // The sum is twice the signed area; a positive one means anticlockwise.
    if (area > 0)
        std::ranges::reverse(outline);

    Surface surface;
    int top = 0;
    for (Vec2 ring : SideProfile(height, bevel)) {
        top = int(surface.points.size());
        for (int i = 0; i < count; ++i) {
            // Insets are measured from the original outline, not from the ring below, so they do
            // not add up.
            const Vec2 point = ring.x > 0 ? Inset(outline, i, ring.x) : outline[i];
            surface.points.push_back({point.x, ring.y, point.y});
        }
        if (top > 0)
            JoinRings(surface, top - count, top, count, true);
    }
    for (const auto& [a, b, c] : Triangulate(outline)) {
        AddTriangle(surface, {top + a, top + b, top + c});
        // The bottom uses the first ring, with two corners swapped to face down. A flat plate has
        // a single ring and gets only its upper side.
        if (top > 0)
            AddTriangle(surface, {a, c, b});
    }
    return surface;
}

Surface Surface::Lathe(std::span<const Vec2> profile, int sides, float sweep) {
    const bool closed = sweep >= 360;
    // An open sweep needs one more point than it has sides: 180 degrees in 8 sides takes 9 points
    // per ring. Neither the cut sides nor the ends are filled, so a closed body needs a profile
    // that starts and ends at radius 0.
    const int count = closed ? sides : sides + 1;
    Surface surface;
    for (Vec2 ring : profile) {
        const int first = int(surface.points.size());
        for (int i = 0; i < count; ++i) {
            const float angle = glm::radians(sweep) * i / sides;
            surface.points.push_back({ring.x * std::sin(angle), ring.y, ring.x * std::cos(angle)});
        }
        if (first > 0)
            JoinRings(surface, first - count, first, count, closed);
    }
    // The copies of a point on the axis become one, so that it gets one normal.
    for (auto& triangle : surface.triangles)
        for (int& point : triangle)
            if (profile[point / count].x == 0)
                point -= point % count;
    // The merged copies stay in `points` without a triangle.
    return surface;
}

Surface Surface::Cylinder(float radius, float height, float bevel, int sides) {
    std::vector<Vec2> outline;
    for (int i = 0; i < sides; ++i) {
        // The half step turns a flat side, not an edge, towards +z when the number of sides is
        // even: 4 sides give a square along the axes.
        const float angle = 4 * QUARTER_TURN * (i + 0.5f) / sides;
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius);
    }
    return Prism(std::move(outline), height, std::min(bevel, radius * 0.8f));
}

Surface Surface::Sphere(float radius, int sides) {
    const int bands = std::max(sides * 6 / 10, 2);
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float angle = 2 * QUARTER_TURN * i / bands;
        // The poles get an exact 0, because the sine of a rounded pi is not quite 0 and Lathe
        // merges only points whose radius equals 0.
        profile.push_back({i % bands == 0 ? 0 : radius * std::sin(angle), -radius * std::cos(angle)});
    }
    return Lathe(profile, sides);
}

std::vector<float> Surface::RelativeHeights() const {
    float low = INFINITY, high = -INFINITY;
    for (Vec3 point : points) {
        low = std::min(low, point.y);
        high = std::max(high, point.y);
    }
    std::vector<float> heights;
    // A flat surface gets 0 throughout instead of 0 / 0, so Deform leaves it as it is.
    for (Vec3 point : points)
        heights.push_back(high > low ? (point.y - low) / (high - low) : 0);
    return heights;
}

void Surface::Deform(Vec2 taper, Vec2 lean) {
    const std::vector<float> heights = RelativeHeights();
    for (size_t i = 0; i < points.size(); ++i) {
        // Scaling is about the y axis. With taper 0.5 and lean 0.2, a point at x = 1 and half
        // height goes to 1 * 0.75 + 0.1 = 0.85.
        const Vec2 moved = Vec2(points[i].x, points[i].z) * glm::mix(Vec2(1), taper, heights[i]) + lean * heights[i];
        points[i] = {moved.x, points[i].y, moved.y};
    }
}

std::vector<Vec4> Surface::Planes() const {
    std::vector<Vec4> planes;
    for (const auto& triangle : triangles) {
        const Vec3 normal = glm::normalize(Normal(triangle));
        // The dot product of normal and point plus w is 0 on the plane and positive outside: a top
        // at y = 2 gives (0, 1, 0, -2).
        planes.emplace_back(normal, -glm::dot(normal, points[triangle[0]]));
    }
    return planes;
}

Vec3 Surface::Normal(const std::array<int, 3>& triangle) const {
    return glm::cross(points[triangle[1]] - points[triangle[0]], points[triangle[2]] - points[triangle[0]]);
}

} // namespace Engine
