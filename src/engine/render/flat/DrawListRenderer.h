#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Gl.h"

namespace Engine {

/// Draws draw lists over whatever is in the bound framebuffer; `Global<DrawListRenderer>()`.
class DrawListRenderer {
public:
    DrawListRenderer();

    /// One draw call for each batch, or for each run of its pieces that reaches into the area, in screen pixels. A
    /// list that has not changed since it was drawn last is not sent again.
    void Draw(const DrawList& list, Vec2 screenSize, const Rect& area);

private:
    void Upload(const DrawList& list);
    void UseMask(const MaskShape& mask);

    Gl::Program m_Plain;
    Gl::Program m_Masked;
    Gl::VertexArray m_Layout;
    Gl::Buffer m_Vertices{Gl::Buffer::Kind::Vertices};
    Gl::Buffer m_Indices{Gl::Buffer::Kind::Indices, Gl::Buffer::Usage::Static};
    size_t m_IndexedQuads = 0;
    const DrawList* m_UploadedList = nullptr;
    uint64_t m_UploadedVersion = 0;
};

} // namespace Engine
