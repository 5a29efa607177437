/*
 * Collects blended quads from the running scene graphics and draws them in runs that share an
 * atlas page. Prepare sorts the graphics and calls AddQuads on each, passing itself so that they
 * can add pictures, sprites and glyphs, which append vertices and open runs. The result is
 * compared with the last frame's for damage. Draw uploads once after each Prepare and then issues
 * one call for each run.
 */
#include "engine/render/space/QuadPass.h"

#include "engine/render/Atlas.h"
#include "engine/render/Damage.h"
#include "engine/render/space/SceneGraphic.h"
#include "engine/render/space/View.h"
#include "engine/scene/Node.h"

#include <GLES3/gl3.h>
#include <array>
#include <cstring>

namespace Engine {
namespace {

// A quad on top gets a depth of -0.999, just inside the near plane, so it passes in front of
// nearly anything the meshes wrote.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 edgeAndOnTop;
uniform mat4 viewProjection;
out vec3 place;
out vec4 tint;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    gl_Position.z = mix(gl_Position.z, -0.999 * gl_Position.w, edgeAndOnTop.y);
    place = vec3(uv, edgeAndOnTop.x);
    tint = color;
})";

// An edge of 0 marks a picture; from 0.001 up it marks a glyph, whose coverage fades over about
// one pixel at the outline.
constexpr const char* FRAGMENT_SHADER = R"(
in vec3 place;
in vec4 tint;
uniform sampler2D picture;
uniform sampler2D font;
out vec4 pixel;
void main() {
    float field = textureLod(font, place.xy, 0.0).r;
    float coverage = clamp((field - place.z) / max(fwidth(field), 0.001) + 0.5, 0.0, 1.0);
    pixel = tint * mix(texture(picture, place.xy), vec4(coverage), step(0.001, place.z));
})";

constexpr size_t USUAL_QUADS = 1024;

} // namespace

QuadPass::QuadPass() : m_Program(VERTEX_SHADER, FRAGMENT_SHADER) {
    m_Vertices.reserve(USUAL_QUADS * 4);
    m_OldVertices.reserve(USUAL_QUADS * 4);
    m_Runs.reserve(32);
    m_OldRuns.reserve(32);
}

void QuadPass::Prepare(const View& view, Damage& damage) {
    std::swap(m_Vertices, m_OldVertices);
    std::swap(m_Runs, m_OldRuns);
    m_IsUploaded = false;
    const std::vector<SceneGraphic*>& graphics = SceneGraphic::Running();
    m_Entries.clear();
    m_Entries.reserve(graphics.capacity());
    // Distance is negated so that the furthest sorts first: depths 10 and 4 become -10 and -4. The
    // index settles ties, which std::sort alone would leave in no fixed order.
    for (size_t i = 0; i < graphics.size(); ++i)
        if (graphics[i]->HasQuads())
            m_Entries.push_back({graphics[i]->order, -glm::dot(graphics[i]->GetNode().Position(), view.forward), i});
    std::sort(m_Entries.begin(), m_Entries.end());

    m_Vertices.clear();
    m_Runs.clear();
    for (const Entry& entry : m_Entries) {
        // Add writes this into each vertex, so it must be set before the graphic adds its quads.
        m_IsOnTop = graphics[entry.index]->onTop;
        graphics[entry.index]->AddQuads(*this, view);
    }
    FindDamage(view, damage);
}

/// A change of page is damage wherever a quad of either frame lies, since every quad after it may be drawn from
/// another page.
void QuadPass::FindDamage(const View& view, Damage& damage) const {
    const bool isSamePaging = m_Runs == m_OldRuns;
    const auto addQuad = [&](const std::vector<Vertex>& vertices, size_t first) {
        const std::array<Vec3, 4> corners{vertices[first].position, vertices[first + 1].position,
                                          vertices[first + 2].position, vertices[first + 3].position};
        damage.Add(view.ScreenBox(corners));
    };
    for (size_t first = 0; first < std::max(m_Vertices.size(), m_OldVertices.size()); first += 4) {
        const bool isNew = first >= m_OldVertices.size(), isGone = first >= m_Vertices.size();
        // Vertex is 32 bytes without padding, so its bytes can be compared.
        if (isSamePaging && !isNew && !isGone &&
            std::memcmp(&m_Vertices[first], &m_OldVertices[first], 4 * sizeof(Vertex)) == 0)
            continue;
        if (!isGone)
            addQuad(m_Vertices, first);
        if (!isNew)
            addQuad(m_OldVertices, first);
    }
}

void QuadPass::AddPicture(const Quad& quad, PageId page, bool additive) {
    // Glyphs that came first opened this run on the font page. They show nothing of the picture
    // texture, so the run can take over the new page and save a draw call.
    if (!m_Runs.empty() && m_Runs.back().page == Atlas::FONT_PAGE)
        m_Runs.back().page = page;
    if (m_Runs.empty() || m_Runs.back().page != page)
        m_Runs.push_back({page, m_Vertices.size() / 4});
    Add(quad, 0, additive);
}

void QuadPass::AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, bool additive) {
    const Vec2 low = sprite.Uv().Min(), high = sprite.Uv().Max();
    AddPicture({{{center - right - up, low, color},
                 {center - right + up, {low.x, high.y}, color},
                 {center + right + up, high, color},
                 {center + right - up, {high.x, low.y}, color}}},
               sprite.Page(), additive);
}

void QuadPass::AddGlyph(const Quad& quad, float edge) {
    if (m_Runs.empty())
        m_Runs.push_back({Atlas::FONT_PAGE, 0});
    // Kept above the shader's threshold of 0.001, since an edge of 0 would be drawn as a picture.
    Add(quad, std::max(edge, 0.002f), false);
}

void QuadPass::Add(const Quad& quad, float edge, bool additive) {
    for (const auto& [position, uv, color] : quad) {
        // Under the blend in Draw, alpha is how much of the background is hidden. White at alpha
        // 0.5 becomes 0.5 grey with alpha 0.5, or with alpha 0 when additive, which hides nothing.
        const Color premultiplied = (color * color.a).WithAlpha(additive ? 0 : color.a);
        m_Vertices.push_back({position, uv, premultiplied.Packed(), edge, float(m_IsOnTop)});
    }
}

void QuadPass::Draw(const View& view) {
    if (m_Runs.empty())
        return;
    m_Program.Use();
    m_Program.Set("viewProjection", view.viewProjection);
    m_Program.Set("font", 1);
    m_Array.Bind();
    const bool isUploaded = std::exchange(m_IsUploaded, true);
    const size_t quads = m_Vertices.size() / 4;
    // All quads share one index pattern, so the buffer is rebuilt only to grow, and then for the
    // whole capacity of the vertices, so that growth within it needs no rebuild.
    if (!isUploaded && quads > m_IndexedQuads) {
        m_IndexedQuads = m_Vertices.capacity() / 4;
        std::vector<uint32_t> indices;
        for (uint32_t first = 0; first < m_IndexedQuads * 4; first += 4)
            indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
        m_IndexBuffer.Upload(indices);
    }
    constexpr Gl::Attribute LAYOUT[] = {{0, 3, Gl::Attribute::Float, offsetof(Vertex, position)},
                                        {1, 2, Gl::Attribute::Float, offsetof(Vertex, uv)},
                                        {2, 4, Gl::Attribute::Byte, offsetof(Vertex, color)},
                                        {3, 2, Gl::Attribute::Float, offsetof(Vertex, edge)}};
    if (!isUploaded) {
        m_VertexBuffer.Upload(m_Vertices);
        Gl::VertexArray::Feed(m_VertexBuffer, LAYOUT, sizeof(Vertex));
    }

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Global<Atlas>().Bind(Atlas::FONT_PAGE, 1);
    for (size_t i = 0; i < m_Runs.size(); ++i) {
        // A run ends where the next begins. With 5 quads and runs from 0 and 3, the second draws 2
        // quads from byte offset 72.
        const size_t first = m_Runs[i].firstQuad, end = i + 1 < m_Runs.size() ? m_Runs[i + 1].firstQuad : quads;
        Global<Atlas>().Bind(m_Runs[i].page);
        m_IndexBuffer.RequireBytes(end * 6 * sizeof(uint32_t), "glDrawElements");
        glDrawElements(GL_TRIANGLES, GLsizei((end - first) * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * 6 * sizeof(uint32_t)));
    }
    // The mask also governs glClear and the meshes' depth writes, so it must not stay off.
    glDepthMask(GL_TRUE);
}

} // namespace Engine
