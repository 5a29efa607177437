/*
 * Turns positions into times along a gradient and cuts quads where a given time runs through them.
 * Slice takes each quad, finds the points where its edges cross the cut, looks up the matching
 * pair of edges in a table and builds two quads from the points named there. The other functions
 * are small helpers for colours, vertex lists and meshes.
 */
#include "ui/gradient/UIGradientUtils.h"

#include <cmath>

namespace Vorn::UIGradientUtils {
namespace {

/// The corners of a quad, and the points at which its edges are cut.
enum Point { A, B, C, D, AB, BC, CD, DA };
using Points = std::array<std::optional<UIVertex>, 8>;

struct Pieces {
    std::array<Point, 4> written;
    std::array<Point, 4> appended;
};

// One row for each pair of edges a cut can cross. The flag that isUsual points to picks between
// two ways of sharing the points out, and either way the two pieces cover the whole quad. When the
// edges are neighbours, the appended piece has three points on one edge and is really a triangle.
struct Cut {
    Point first;
    Point second;
    bool Arrangements::*isUsual;
    Pieces usual;
    Pieces other;
};

constexpr Cut CUTS[] = {
    {BC, DA, &Arrangements::m_option12_30, {{A, B, BC, DA}, {DA, BC, C, D}}, {{DA, BC, C, D}, {A, B, BC, DA}}},
    {AB, CD, &Arrangements::m_option01_23, {{A, AB, CD, D}, {AB, B, C, CD}}, {{AB, B, C, CD}, {A, AB, CD, D}}},
    {AB, BC, &Arrangements::m_option01_12, {{A, BC, C, D}, {AB, B, BC, A}}, {{A, AB, C, D}, {AB, B, BC, C}}},
    {BC, CD, &Arrangements::m_option12_23, {{A, B, CD, D}, {BC, C, CD, B}}, {{A, B, BC, D}, {BC, C, CD, D}}},
    {CD, DA, &Arrangements::m_option23_30, {{A, B, C, DA}, {DA, C, CD, D}}, {{A, B, C, CD}, {DA, A, CD, D}}},
    {AB, DA, &Arrangements::m_option30_01, {{AB, B, C, D}, {AB, D, DA, A}}, {{DA, B, C, D}, {AB, B, DA, A}}},
};

// Corner times 0, 1, 1, 0 and a slice of 0.25 put AB a quarter of the way from A to B and CD three
// quarters of the way from C to D; BC and DA stay empty.
Points PointsOf(const UIQuad& quad, const Matrix2x3& axis, float slice) {
    Points points;
    for (size_t corner = 0; corner < 4; ++corner) {
        const UIVertex& from = quad[corner];
        const UIVertex& to = quad[(corner + 1) % 4];
        const float fromTime = (axis * from.position).y, toTime = (axis * to.position).y;
        points[corner] = from;
        // Relies on the order of Point: AB follows D, so corners 0 to 3 fill AB, BC, CD and DA.
        points[AB + corner] = SplitEdgeIfNeeded(from, to, fromTime, toTime, slice, fromTime < slice, toTime < slice);
    }
    return points;
}

// All four points must be present, which holds when the row was chosen by its two crossed edges.
UIQuad Pick(const Points& points, const std::array<Point, 4>& which) {
    return {*points[which[0]], *points[which[1]], *points[which[2]], *points[which[3]]};
}

} // namespace

Matrix2x3 LocalPositionMatrix(const Rect& rect, float cos, float sin) {
    const float a = rect.x / rect.width + 0.5f;
    const float b = rect.y / rect.height + 0.5f;
    return {cos / rect.width, -sin / rect.height, -(a * cos - b * sin - 0.5f),
            sin / rect.width, cos / rect.height,  -(a * sin + b * cos - 0.5f)};
}

Matrix2x3 LocalPositionMatrix(const Rect& rect, float angle) {
    return LocalPositionMatrix(rect, std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
}

float InverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero, so they give 0.
    return a == b ? 0 : (v - a) / (b - a);
}

Color Bilerp(Color a1, Color a2, Color b1, Color b2, Vec2 t) {
    return Lerp(Lerp(a1, a2, t.x), Lerp(b1, b2, t.x), t.y);
}

uint8_t Mul(uint8_t a, uint8_t b) {
    // The product is formed as an int, so 255 * 255 does not overflow; 128 * 128 gives 64.
    return static_cast<uint8_t>(a * b / 255);
}

Color32 Mul(Color32 a, Color32 b) {
    return {Mul(a.r, b.r), Mul(a.g, b.g), Mul(a.b, b.b), Mul(a.a, b.a)};
}

int AddVert(std::vector<UIVertex>& vertices, const UIVertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<int>(vertices.size()) - 1;
}

void AddQuad(std::vector<UIVertex>& vertices, const UIQuad& quad) {
    vertices.insert(vertices.end(), {quad[A], quad[B], quad[C], quad[C], quad[D], quad[A]});
}

// Reads four vertices in a row, so it suits a list with four to a quad, not the six that AddQuad
// writes to a list.
UIQuad GetQuad(const std::vector<UIVertex>& vertices, int i) {
    return {vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]};
}

void SetQuad(std::vector<UIVertex>& vertices, const UIQuad& quad, int i) {
    std::ranges::copy(quad, vertices.begin() + i);
}

void AddQuad(UIMesh& mesh, const UIQuad& quad) {
    mesh.AddQuad(quad);
}

UIQuad GetQuad(const UIMesh& mesh, int i) {
    return mesh.Quads()[i / 4];
}

void SetQuad(UIMesh& mesh, const UIQuad& quad, int i) {
    mesh.Quads()[i / 4] = quad;
}

std::optional<UIVertex> SplitEdgeIfNeeded(const UIVertex& first, const UIVertex& second, float pos0, float pos1,
                                          float posSlice, bool side0, bool side1) {
    if (side0 == side1)
        return std::nullopt;
    // Ends on different sides of the slice have different times, so the division is sound.
    return Lerp(first, second, InverseLerp(pos0, pos1, posSlice));
}

void Slice(UIMesh& mesh, const Matrix2x3& axis, float slice, const Arrangements& arrangements) {
    // Counted before the loop, so pieces appended on the way are not cut again.
    const int count = 4 * static_cast<int>(mesh.QuadCount());
    for (int i = 0; i < count; i += 4) {
        const Points points = PointsOf(GetQuad(mesh, i), axis, slice);
        // Going round a quad, the side changes an even number of times, so a crossed quad always
        // matches a row and an untouched one matches none.
        const Cut* cut = std::ranges::find_if(CUTS, [&](const Cut& c) { return points[c.first] && points[c.second]; });
        if (cut == std::end(CUTS))
            continue;
        const Pieces& pieces = arrangements.*cut->isUsual ? cut->usual : cut->other;
        SetQuad(mesh, Pick(points, pieces.written), i);
        // The second piece is added under the page of the quad it was cut from.
        mesh.SetPage(mesh.PageOf(i / 4));
        AddQuad(mesh, Pick(points, pieces.appended));
    }
}

} // namespace Vorn::UIGradientUtils
