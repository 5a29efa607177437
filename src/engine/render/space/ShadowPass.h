#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/space/ShadowOutline.h"

#include <vector>

namespace Engine {

class Damage;
struct View;

/// Draws all the shadows in one call, as flat polygons with a fading rim. Boards are flat, so this looks as good as
/// a filtered shadow map and costs no second pass over the meshes.
class ShadowPass {
public:
    ShadowPass();

    void Begin(const View& view);
    void Add(std::span<const Vec3> hull, const Mat4& world);
    /// After the last Add: the shadows that differ from those of the frame before.
    void FindDamage(const View& view, Damage& damage) const;
    /// Uploads once for each Begin, so that a frame drawn in parts sends its shadows once.
    void Draw(const View& view);
    int DrawCalls() const { return !m_Indices.empty(); }

private:
    ShadowOutline m_Outline;
    float m_Blur = 0;
    /// Position and opacity.
    std::vector<Vec4> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<Vec4> m_OldVertices;
    bool m_IsUploaded = false;
    Gl::Program m_Program;
    Gl::VertexArray m_Array;
    Gl::Buffer m_VertexBuffer{Gl::Buffer::Kind::Vertices};
    Gl::Buffer m_IndexBuffer{Gl::Buffer::Kind::Indices};
};

} // namespace Engine
