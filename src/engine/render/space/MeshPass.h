#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/model/Mesh.h"

namespace Engine {

class ShadowPass;
struct View;

/// Draws the running mesh renderers, one instanced call for each mesh. Light is worked out per vertex, which the
/// bevels of the models make smooth and which a software rasteriser can afford.
class MeshPass {
public:
    MeshPass();

    /// Gathers what the view can see, and hands each caster to the shadows.
    void Prepare(const View& view, ShadowPass& shadows);
    void Draw(const View& view, Mesh::Layer layer);
    /// Draws one instance of the mesh in its layer, as Draw does, in place of what was prepared.
    void DrawStandIn(const View& view, const Mesh& mesh);
    int DrawCalls() const { return int(m_Batches.size()); }

private:
    struct Instance {
        Vec4 rows[3];
        /// Colour and glow of each material slot.
        Vec4 paints[2];
    };

    struct Batch {
        const Mesh* mesh = nullptr;
        size_t first = 0;
        size_t count = 0;
    };

    size_t BatchFor(const Mesh& mesh);

    std::vector<Batch> m_Batches;
    std::vector<std::pair<size_t, Instance>> m_Seen;
    /// The same instances, batch after batch.
    std::vector<Instance> m_Instances;
    bool m_IsUploaded = false;
    Gl::Program m_Program;
    Gl::Buffer m_InstanceBuffer{Gl::Buffer::Kind::Vertices};
};

} // namespace Engine
