#pragma once

#include "core/Vorn.h"
#include "engine/render/flat/UIMesh.h"

#include <optional>

/// The vertex and colour arithmetic of the gradient effects. An index `i` counts vertices, four to a quad.
namespace Vorn::UIGradientUtils {

struct Matrix2x3 {
    float m00, m01, m02, m10, m11, m12;

    Vec2 operator*(Vec2 v) const { return {m00 * v.x + m01 * v.y + m02, m10 * v.x + m11 * v.y + m12}; }
};

/// The corners of the unit square, clockwise from the top left.
inline constexpr std::array<Vec2, 4> VerticesPositions{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};

/// Maps a rectangle to the unit square and turns that about its centre. The y of the result is the gradient's time.
Matrix2x3 LocalPositionMatrix(const Rect& rect, float cos, float sin);
/// For an angle in degrees: 0 runs from bottom to top, 90 from left to right.
Matrix2x3 LocalPositionMatrix(const Rect& rect, float angle);

/// Neither of these is clamped.
float InverseLerp(float a, float b, float v);
Color Bilerp(Color a1, Color a2, Color b1, Color b2, Vec2 t);
using Engine::Lerp;

/// Truncated products.
uint8_t Mul(uint8_t a, uint8_t b);
Color32 Mul(Color32 a, Color32 b);

/// Returns the index of the new vertex.
int AddVert(std::vector<UIVertex>& vertices, const UIVertex& vertex);
/// To a plain list, as two triangles.
void AddQuad(std::vector<UIVertex>& vertices, const UIQuad& quad);
UIQuad GetQuad(const std::vector<UIVertex>& vertices, int i);
void SetQuad(std::vector<UIVertex>& vertices, const UIQuad& quad, int i);
void AddQuad(UIMesh& mesh, const UIQuad& quad);
UIQuad GetQuad(const UIMesh& mesh, int i);
void SetQuad(UIMesh& mesh, const UIQuad& quad, int i);

/// The vertex at which an edge crosses the cut; nothing when its ends are on one side.
std::optional<UIVertex> SplitEdgeIfNeeded(const UIVertex& first, const UIVertex& second, float pos0, float pos1,
                                          float posSlice, bool side0, bool side1);

/// For each pair of edges that a cut can cross, whether its two pieces take the usual arrangement or the other. The
/// corners of a quad are numbered 0 to 3, so 12_30 is the cut through the edges 1-2 and 3-0.
struct Arrangements {
    bool m_option12_30 = false;
    bool m_option01_23 = false;
    bool m_option01_12 = false;
    bool m_option12_23 = false;
    bool m_option23_30 = false;
    bool m_option30_01 = false;
};

/// Cuts each quad that the line of time `slice` crosses: one piece stays in its place and one goes to the end.
void Slice(UIMesh& mesh, const Matrix2x3& axis, float slice, const Arrangements& arrangements);

} // namespace Vorn::UIGradientUtils
