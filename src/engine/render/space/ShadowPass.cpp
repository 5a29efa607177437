/*
 * Turns hulls into flat polygons with a soft rim and draws them in one call. Begin starts a frame
 * and must come before Add, since it sets the outline and blur that Add uses and keeps the old
 * vertices for FindDamage. Draw belongs after the last Add, as it uploads only on its first
 * drawing call after Begin.
 */
#include "engine/render/space/ShadowPass.h"

#include "engine/render/Damage.h"
#include "engine/render/space/View.h"

#include <GLES3/gl3.h>
#include <array>

namespace Engine {
namespace {

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec4 point;
uniform mat4 viewProjection;
out float opacity;
void main() {
    gl_Position = viewProjection * vec4(point.xyz, 1.0);
    opacity = point.w;
})";

constexpr const char* FRAGMENT_SHADER = R"(
in float opacity;
uniform vec4 color;
out vec4 pixel;
void main() {
    pixel = color * clamp(opacity, 0.0, 1.0);
})";

constexpr Gl::Attribute LAYOUT[] = {{0, 4, Gl::Attribute::Float, 0}};
constexpr uint32_t CORNERS = ShadowOutline::CORNERS;
constexpr size_t USUAL_SHADOWS = 256;
/// Every shadow has as many vertices, so the nth of one frame is compared with the nth of the next.
constexpr size_t VERTICES_PER_SHADOW = CORNERS * 2;

void AddBox(const View& view, std::span<const Vec4> vertices, Damage& damage) {
    std::array<Vec3, VERTICES_PER_SHADOW> points;
    for (size_t i = 0; i < VERTICES_PER_SHADOW; ++i)
        points[i] = Vec3(vertices[i]);
    damage.Add(view.ScreenBox(points));
}

} // namespace

ShadowPass::ShadowPass() : m_Program(VERTEX_SHADER, FRAGMENT_SHADER) {
    m_Vertices.reserve(USUAL_SHADOWS * VERTICES_PER_SHADOW);
    m_OldVertices.reserve(USUAL_SHADOWS * VERTICES_PER_SHADOW);
    // A corner adds at most three triangles in Add, so nine indices.
    m_Indices.reserve(USUAL_SHADOWS * CORNERS * 9);
}

void ShadowPass::Begin(const View& view) {
    m_Outline = ShadowOutline(view.lighting);
    m_Blur = view.lighting.shadowBlur;
    std::swap(m_Vertices, m_OldVertices);
    m_Vertices.clear();
    m_Indices.clear();
    m_IsUploaded = false;
}

// The indices follow from the vertices, so equal vertices make an equal shadow.
void ShadowPass::FindDamage(const View& view, Damage& damage) const {
    const std::span<const Vec4> now = m_Vertices, before = m_OldVertices;
    for (size_t first = 0; first < std::max(now.size(), before.size()); first += VERTICES_PER_SHADOW) {
        const bool isNew = first >= before.size(), isGone = first >= now.size();
        if (!isNew && !isGone && std::equal(&now[first], &now[first] + VERTICES_PER_SHADOW, &before[first]))
            continue;
        if (!isGone)
            AddBox(view, now.subspan(first, VERTICES_PER_SHADOW), damage);
        if (!isNew)
            AddBox(view, before.subspan(first, VERTICES_PER_SHADOW), damage);
    }
}

void ShadowPass::Add(std::span<const Vec3> hull, const Mat4& world) {
    const ShadowOutline::Corners corners = m_Outline.Cast(hull, world);
    const auto first = uint32_t(m_Vertices.size());
    // Vertices go in pairs: the inner one with full opacity, then the outer one, moved out by the
    // blur, with none.
    for (uint32_t i = 0; i < CORNERS; ++i) {
        m_Vertices.emplace_back(corners[i], 1);
        m_Vertices.emplace_back(corners[i] + m_Outline.Directions()[i] * m_Blur, 0);
    }
    for (uint32_t i = 0; i < CORNERS; ++i) {
        // Here a and b are inner vertices, a + 1 and b + 1 their outer ones. With first at 24, the
        // last corner has a = 46 and wraps to b = 24.
        const uint32_t next = (i + 1) % CORNERS, a = first + 2 * i, b = first + 2 * next;
        m_Indices.insert(m_Indices.end(), {a, a + 1, b + 1});
        // One hull point can win several directions. The rim there is a single wedge, since a and
        // b coincide and the other triangles would have no area.
        if (corners[i] == corners[next])
            continue;
        m_Indices.insert(m_Indices.end(), {a, b + 1, b});
        // The inside is a fan from corner 0, so triangles with a second vertex on that point are
        // left out.
        if (corners[i] != corners[0] && corners[next] != corners[0])
            m_Indices.insert(m_Indices.end(), {first, a, b});
    }
}

void ShadowPass::Draw(const View& view) {
    if (m_Indices.empty())
        return;
    const Vec4 color = view.lighting.shadowColor;
    m_Program.Use();
    m_Program.Set("viewProjection", view.viewProjection);
    // Premultiplied to suit the blend below: black with alpha 0.4 becomes (0, 0, 0, 0.4).
    m_Program.Set("color", Vec4(Vec3(color), 1) * color.a);
    m_Array.Bind();
    if (!std::exchange(m_IsUploaded, true)) {
        m_VertexBuffer.Upload(m_Vertices);
        m_IndexBuffer.Upload(m_Indices);
        Gl::VertexArray::Feed(m_VertexBuffer, LAYOUT, sizeof(Vec4));
    }
    // Without the depth test a shadow covers whatever is already drawn and writes no depth, so it
    // cannot hide meshes drawn later.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, GLsizei(m_Indices.size()), GL_UNSIGNED_INT, nullptr);
}

} // namespace Engine
