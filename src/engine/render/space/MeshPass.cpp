/*
 * Gathers the running mesh renderers into batches, one for each mesh, and draws each batch with
 * one instanced call. Prepare comes first: it sets the last frame's lists aside, culls, sorts the
 * instances by batch, hands shadow hulls on and reports differences as damage. Draw then uploads
 * the instances if they are new and draws the batches of one layer, so it can be called once for
 * each layer.
 */
#include "engine/render/space/MeshPass.h"

#include "engine/base/DriverChecks.h"
#include "engine/render/Damage.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/space/ShadowPass.h"
#include "engine/render/space/View.h"
#include "engine/scene/Node.h"

#include <GLES3/gl3.h>
#include <array>
#include <cstring>

namespace Engine {

// The GPU copy of one mesh. Bind makes it on first use and stores it in the mesh, which then
// shares ownership of it.
struct MeshBuffers {
    Gl::VertexArray array;
    Gl::Buffer vertices{Gl::Buffer::Kind::Vertices, Gl::Buffer::Usage::Static};
    Gl::Buffer indices{Gl::Buffer::Kind::Indices, Gl::Buffer::Usage::Static};
};

namespace {

// The twin of Lighting::Light.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 finish; // paint, paint2, gloss, glow
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 paint;
layout(location = 8) in vec4 paint2;
uniform mat4 viewProjection;
uniform vec4 sun; // direction, and one over the exposure of level ground
uniform vec3 halfway;
uniform vec3 shade;
out vec3 lit;
void main() {
    vec4 point = vec4(position, 1.0);
    gl_Position = viewProjection * vec4(dot(row0, point), dot(row1, point), dot(row2, point), 1.0);
    vec3 n = normalize(vec3(dot(row0.xyz, normal.xyz), dot(row1.xyz, normal.xyz), dot(row2.xyz, normal.xyz)));
    vec4 albedo = min(vec4(color.rgb, finish.w) + paint * finish.x + paint2 * finish.y, 1.0);
    float exposure = max(dot(n, sun.xyz) + 0.5, 0.0) * sun.w;
    float facing = max(dot(n, halfway), 0.0);
    facing *= facing;
    facing *= facing;
    facing *= facing;
    lit = mix(albedo.rgb * mix(shade, vec3(1.0), exposure) + finish.z * 0.4 * facing * facing, albedo.rgb, albedo.a);
})";

constexpr const char* FRAGMENT_SHADER = R"(
in vec3 lit;
out vec4 pixel;
void main() {
    pixel = vec4(lit, 1.0);
})";

// The last attribute reads four bytes in a row from `paint`, which the shader takes as paint,
// paint2, gloss and glow, so their order matters.
constexpr Gl::Attribute VERTEX_LAYOUT[] = {{0, 3, Gl::Attribute::Float, offsetof(MeshVertex, position)},
                                           {1, 4, Gl::Attribute::SignedByte, offsetof(MeshVertex, normal)},
                                           {2, 4, Gl::Attribute::Byte, offsetof(MeshVertex, color)},
                                           {3, 4, Gl::Attribute::Byte, offsetof(MeshVertex, paint)}};
// Must match Instance: three rows and two paints of 16 bytes each, 80 bytes in all.
constexpr Gl::Attribute INSTANCE_LAYOUT[] = {{4, 4, Gl::Attribute::Float, 0},
                                             {5, 4, Gl::Attribute::Float, 16},
                                             {6, 4, Gl::Attribute::Float, 32},
                                             {7, 4, Gl::Attribute::Float, 48},
                                             {8, 4, Gl::Attribute::Float, 64}};

/// How far outside the view a mesh may stand and still throw its shadow into it.
constexpr float SHADOW_REACH = 0.6f;

void Bind(const Mesh& mesh) {
    if (mesh.buffers)
        return mesh.buffers->array.Bind();
    mesh.buffers = std::make_shared<MeshBuffers>();
    if (DriverChecks::ARE_ON && !mesh.indices.empty() && std::ranges::max(mesh.indices) >= mesh.vertices.size())
        DriverChecks::Fail("a mesh has an index past its last vertex");
    // The array is bound before the uploads because it is what remembers the index buffer and the
    // attribute pointers.
    mesh.buffers->array.Bind();
    mesh.buffers->vertices.Upload(mesh.vertices);
    mesh.buffers->indices.Upload(mesh.indices);
    Gl::VertexArray::Feed(mesh.buffers->vertices, VERTEX_LAYOUT, sizeof(MeshVertex));
}

// Glow travels in the fourth component, where the shader adds it to the vertex's own glow. The
// colour's alpha is not used.
Vec4 Paint(const Material& material) {
    return {material.color.r, material.color.g, material.color.b, material.glow};
}

// Instance is all floats without padding, so its bytes can be compared. Equal values with
// different bits, such as 0 and -0, only cost extra damage.
template <class Instance>
bool Same(const Instance& a, const Instance& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// The corners of the mesh's box where the instance puts them.
template <class Instance>
std::array<Vec3, 8> Corners(const Mesh& mesh, const Instance& instance) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: 5 is 101 in binary, so it takes the largest x, the
        // smallest y and the largest z.
        const Vec4 local(i & 1 ? mesh.boundsMax.x : mesh.boundsMin.x, i & 2 ? mesh.boundsMax.y : mesh.boundsMin.y,
                         i & 4 ? mesh.boundsMax.z : mesh.boundsMin.z, 1);
        corners[i] = {glm::dot(instance.rows[0], local), glm::dot(instance.rows[1], local),
                      glm::dot(instance.rows[2], local)};
    }
    return corners;
}

} // namespace

MeshPass::MeshPass() : m_Program(VERTEX_SHADER, FRAGMENT_SHADER) {
    m_Batches.reserve(64);
    m_OldBatches.reserve(64);
}

void MeshPass::Prepare(const View& view, ShadowPass& shadows, Damage& damage) {
    std::swap(m_Batches, m_OldBatches);
    std::swap(m_Instances, m_OldInstances);
    m_Batches.clear();
    m_Seen.clear();
    m_Seen.reserve(MeshRenderer::Running().capacity());
    m_Instances.reserve(m_Seen.capacity());
    m_OldInstances.reserve(m_Seen.capacity());
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        const Mesh* mesh = renderer->mesh.get();
        if (!mesh)
            continue;
        const Mat4& world = renderer->GetNode().WorldMatrix();
        const Vec3 half = (mesh->boundsMax - mesh->boundsMin) / 2.f;
        // Half the size of the upright world box around the turned mesh. Its length is the radius
        // of a sphere that holds the mesh: an unturned cube of side 2 gives 1.73, or 2.33 with the
        // shadow's reach.
        const Vec3 reach =
            glm::abs(Vec3(world[0])) * half.x + glm::abs(Vec3(world[1])) * half.y + glm::abs(Vec3(world[2])) * half.z;
        if (!view.Sees(world * Vec4(mesh->boundsMin + half, 1), glm::length(reach) + SHADOW_REACH))
            continue;

        // glm stores columns, so the transpose gives rows. The fourth is dropped, since it is (0,
        // 0, 0, 1) for a transform without projection.
        const Mat4 rows = glm::transpose(world);
        const auto& [first, second] = renderer->materials;
        m_Seen.push_back({BatchFor(renderer->mesh), {{rows[0], rows[1], rows[2]}, {Paint(first), Paint(second)}}});
        ++m_Batches[m_Seen.back().first].count;
        if (renderer->castsShadow)
            for (const auto& hull : mesh->shadowHulls)
                shadows.Add(hull, world);
    }

    // Counts become offsets: batches of 2 and 3 start at 0 and 2, and 5 slots are needed. Each
    // count drops to 0 so that the loop below can use it as the fill position and leave it whole
    // again.
    size_t next = 0;
    for (Batch& batch : m_Batches) {
        batch.first = next;
        next += std::exchange(batch.count, 0);
    }
    m_Instances.resize(next);
    // Instances keep the order of the renderers within their batch, which lets FindDamage pair the
    // nth of one frame with the nth of the next.
    for (const auto& [index, instance] : m_Seen)
        m_Instances[m_Batches[index].first + m_Batches[index].count++] = instance;
    m_IsUploaded = false;
    FindDamage(view, damage);
}

// Returns an index because a reference would not survive the growth of the vector. A new batch
// starts with a count of 0.
size_t MeshPass::BatchFor(const std::shared_ptr<const Mesh>& mesh) {
    const size_t index = std::ranges::find(m_Batches, mesh, &Batch::mesh) - m_Batches.begin();
    if (index == m_Batches.size())
        m_Batches.push_back({mesh});
    return index;
}

/// A mesh whose number of instances stays the same is compared instance by instance; any other is damage wherever it
/// was and is.
void MeshPass::FindDamage(const View& view, Damage& damage) const {
    const auto addAll = [&](const Batch& batch, const std::vector<Instance>& instances) {
        for (size_t i = batch.first; i < batch.first + batch.count; ++i)
            damage.Add(view.ScreenBox(Corners(*batch.mesh, instances[i])));
    };
    for (const Batch& batch : m_Batches) {
        const auto old = std::ranges::find(m_OldBatches, batch.mesh, &Batch::mesh);
        // Without a steady pairing both frames are added whole: going from 3 to 4 instances gives
        // 7 boxes.
        if (old == m_OldBatches.end() || old->count != batch.count) {
            addAll(batch, m_Instances);
            if (old != m_OldBatches.end())
                addAll(*old, m_OldInstances);
            continue;
        }
        for (size_t i = 0; i < batch.count; ++i) {
            const Instance& was = m_OldInstances[old->first + i];
            const Instance& is = m_Instances[batch.first + i];
            if (!Same(was, is)) {
                damage.Add(view.ScreenBox(Corners(*batch.mesh, was)));
                damage.Add(view.ScreenBox(Corners(*batch.mesh, is)));
            }
        }
    }
    for (const Batch& old : m_OldBatches)
        if (std::ranges::find(m_Batches, old.mesh, &Batch::mesh) == m_Batches.end())
            addAll(old, m_OldInstances);
}

void MeshPass::Draw(const View& view, Mesh::Layer layer) {
    if (!std::exchange(m_IsUploaded, true))
        m_InstanceBuffer.Upload(m_Instances);
    const Vec3 sun = glm::normalize(view.lighting.sun);
    m_Program.Use();
    m_Program.Set("viewProjection", view.viewProjection);
    // Scaled so that level ground gets an exposure of 1. With the sun straight up the factor is 1
    // / 1.5, and an upright wall gets 0.5 / 1.5, a third.
    m_Program.Set("sun", Vec4(sun, 1 / (glm::dot(view.lighting.up, sun) + 0.5f)));
    // Minus forward points back to the viewer. The sun's weight of 3 also keeps the sum from being
    // zero while forward has length 1.
    m_Program.Set("halfway", glm::normalize(sun * 3.f - view.forward));
    m_Program.Set("shade", view.lighting.shade);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    for (const Batch& batch : m_Batches) {
        if (batch.mesh->layer != layer)
            continue;
        Bind(*batch.mesh);
        // A mesh that grew after it was first drawn would be read past the end of its buffers.
        batch.mesh->buffers->indices.RequireBytes(batch.mesh->indices.size() * sizeof(uint32_t),
                                                  "glDrawElementsInstanced");
        m_InstanceBuffer.RequireBytes((batch.first + batch.count) * sizeof(Instance), "glDrawElementsInstanced");
        // GLES 3.0 has no base instance for a draw, so the attribute pointers move to the batch
        // instead: a first of 5 starts at byte 400.
        Gl::VertexArray::Feed(m_InstanceBuffer, INSTANCE_LAYOUT, sizeof(Instance), batch.first * sizeof(Instance),
                              true);
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(batch.mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                                GLsizei(batch.count));
    }
    // The quad and shadow passes do not set culling, so left on it would drop those of their
    // triangles that wind the other way.
    glDisable(GL_CULL_FACE);
}

void MeshPass::DrawStandIn(const View& view, const std::shared_ptr<const Mesh>& mesh) {
    m_Batches = {{mesh, 0, 1}};
    m_Instances = {{{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)}, {}}};
    m_IsUploaded = false;
    Draw(view, mesh->layer);
    // With the lists empty, Draw does nothing until the next Prepare, which then finds no old
    // batches and reports all it sees as damage.
    m_Batches.clear();
    m_Instances.clear();
}

} // namespace Engine
