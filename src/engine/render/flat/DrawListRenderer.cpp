/*
 * Sends a draw list's quads to the GPU and draws them batch by batch with premultiplied blending.
 * Draw binds the vertex array, uploads the list if its address or version differs from the last
 * one, and then picks the plain or the masked program whenever the mask changes. The indices
 * follow one fixed pattern, so their buffer is rebuilt only when a list outgrows it. The vertex
 * array must be bound before an upload, because it records the index buffer and the attributes.
 */
#include "engine/render/flat/DrawListRenderer.h"

#include "engine/render/Atlas.h"
#include "engine/scene/Global.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr size_t INDICES_PER_QUAD = 6;
constexpr size_t LEAST_INDEXED_QUADS = 4096;

// Colours are premultiplied here, since the vertices carry them plain and the blending expects the
// product. A position of 0 lands at -1 and one of `screenSize` at 1, so y grows upwards.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 field;
uniform vec2 screenSize;
out vec2 vPosition;
out vec2 vUv;
out vec4 vColor;
flat out vec2 vField;
void main() {
    vPosition = position;
    vUv = uv;
    vColor = vec4(color.rgb * color.a, color.a);
    vField = field;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The bias keeps the full-size picture in use down to half size, where the next level would look soft.
#define SHADE_FUNCTION                                                                                                 \
    "uniform sampler2D page;\n"                                                                                        \
    "in vec2 vUv;\n"                                                                                                   \
    "in vec4 vColor;\n"                                                                                                \
    "flat in vec2 vField;\n"                                                                                           \
    "out vec4 result;\n"                                                                                               \
    "vec4 Shade() {\n"                                                                                                 \
    "    vec4 texel = texture(page, vUv, -0.7);\n"                                                                     \
    "    float coverage = clamp((texel.r - vField.x) * vField.y + 0.5, 0.0, 1.0);\n"                                   \
    "    return vColor * (vField.y > 0.0 ? vec4(coverage) : texel);\n"                                                 \
    "}\n"

constexpr const char* PLAIN_SHADER = SHADE_FUNCTION "void main() { result = Shade(); }";

constexpr const char* MASKED_SHADER = SHADE_FUNCTION R"(
uniform sampler2D maskPage;
uniform vec3 toMaskX, toMaskY;
uniform vec4 linesX, linesY, maskU, maskV;
uniform int isInverted;
in vec2 vPosition;
float Slice(float at, vec4 lines, vec4 uvs) {
    return uvs.x + dot(clamp((at - lines.xyz) / max(lines.yzw - lines.xyz, 0.001), 0.0, 1.0), uvs.yzw - uvs.xyz);
}
void main() {
    vec2 at = vec2(dot(toMaskX, vec3(vPosition, 1.0)), dot(toMaskY, vec3(vPosition, 1.0)));
    float shape = textureLod(maskPage, vec2(Slice(at.x, linesX, maskU), Slice(at.y, linesY, maskV)), 0.0).a;
    shape *= float(at.x >= linesX.x && at.x <= linesX.w && at.y >= linesY.x && at.y <= linesY.w);
    result = Shade() * abs(float(isInverted) - shape);
})";

// The last entry takes in `edge` and `spread`, two floats side by side, as the shader's `field`.
constexpr Gl::Attribute ATTRIBUTES[] = {
    {0, 2, Gl::Attribute::Float, offsetof(UIVertex, position)},
    {1, 2, Gl::Attribute::Float, offsetof(UIVertex, uv)},
    {2, 4, Gl::Attribute::Byte, offsetof(UIVertex, color)},
    {3, 2, Gl::Attribute::Float, offsetof(UIVertex, edge)},
};

Vec4 Column(const std::array<Vec2, 4>& points, int axis) {
    return {points[0][axis], points[1][axis], points[2][axis], points[3][axis]};
}

} // namespace

DrawListRenderer::DrawListRenderer() : m_Plain(VERTEX_SHADER, PLAIN_SHADER), m_Masked(VERTEX_SHADER, MASKED_SHADER) {}

void DrawListRenderer::Draw(const DrawList& list, Vec2 screenSize, const Rect& area) {
    if (list.Batches().empty())
        return;
    m_Layout.Bind();
    if (m_UploadedList != &list || m_UploadedVersion != list.Version())
        Upload(list);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Empty at first, so the first batch chooses a program whatever its mask.
    std::optional<int> mask;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (std::exchange(mask, batch.mask) != batch.mask) {
            Gl::Program& program = batch.mask == DrawList::NO_MASK ? m_Plain : m_Masked;
            program.Use();
            program.Set("screenSize", screenSize);
            if (batch.mask != DrawList::NO_MASK)
                UseMask(list.Masks()[batch.mask]);
        }
        Global<Atlas>().Bind(batch.page);
        const size_t endQuad = batch.firstQuad + batch.quadCount;
        m_Indices.RequireBytes(endQuad * INDICES_PER_QUAD * sizeof(uint32_t), "glDrawElements");
        m_Vertices.RequireBytes(endQuad * sizeof(UIQuad), "glDrawElements");
        // Quads that the scissor would throw away still cost a software rasteriser their vertices and their setup.
        const std::span<const DrawList::Piece> pieces = list.Pieces().subspan(batch.firstPiece, batch.pieceCount);
        // Neighbouring pieces that reach into the area share a call, which needs their quads to
        // lie back to back. If the middle one of three is outside, two calls are made.
        for (size_t i = 0; i < pieces.size();) {
            if (!pieces[i].bounds.Overlaps(area)) {
                ++i;
                continue;
            }
            const size_t first = pieces[i].firstQuad;
            size_t end = first;
            for (; i < pieces.size() && pieces[i].bounds.Overlaps(area); ++i)
                end = pieces[i].firstQuad + pieces[i].quadCount;
            // With an index buffer bound, the pointer is a byte offset: quad 10 starts at byte
            // 240.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * INDICES_PER_QUAD), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first * INDICES_PER_QUAD * sizeof(uint32_t)));
        }
    }
}

void DrawListRenderer::Upload(const DrawList& list) {
    if (list.Quads().size() > m_IndexedQuads) {
        // Doubling leaves room to grow: 3000 quads get indices for 6000, while 1000 get the least,
        // 4096.
        m_IndexedQuads = std::max(2 * list.Quads().size(), LEAST_INDEXED_QUADS);
        std::vector<uint32_t> indices;
        indices.reserve(m_IndexedQuads * INDICES_PER_QUAD);
        for (uint32_t first = 0; first < 4 * m_IndexedQuads; first += 4)
            indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
        m_Indices.Upload(indices);
    }
    m_Vertices.Upload(list.Quads());
    Gl::VertexArray::Feed(m_Vertices, ATTRIBUTES, sizeof(UIVertex));
    m_UploadedList = &list;
    m_UploadedVersion = list.Version();
}

// Needs `m_Masked` to be the program in use, because uniforms go to the current one.
void DrawListRenderer::UseMask(const MaskShape& mask) {
    const Affine2& map = mask.fromScreen;
    Global<Atlas>().Bind(mask.page, 1);
    m_Masked.Set("maskPage", 1);
    // A row of the map, so that its dot product with (x, y, 1) gives one mask coordinate.
    m_Masked.Set("toMaskX", Vec3(map.x.x, map.y.x, map.origin.x));
    m_Masked.Set("toMaskY", Vec3(map.x.y, map.y.y, map.origin.y));
    m_Masked.Set("linesX", Column(mask.grid.lines, 0));
    m_Masked.Set("linesY", Column(mask.grid.lines, 1));
    m_Masked.Set("maskU", Column(mask.grid.uvs, 0));
    m_Masked.Set("maskV", Column(mask.grid.uvs, 1));
    m_Masked.Set("isInverted", mask.isInverted ? 1 : 0);
}

} // namespace Engine
