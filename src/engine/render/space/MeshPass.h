#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/model/Mesh.h"

#include <memory>

namespace Engine {

class Damage;
class ShadowPass;
struct View;

/// Draws the running mesh renderers, one instanced call for each mesh. Light is worked out per vertex, which the
/// bevels of the models make smooth and which a software rasteriser can afford.
class MeshPass {
public:
    MeshPass();

    /// Gathers what the view can see, and hands each caster to the shadows. Whatever has moved, changed or come or
    /// gone since the last Prepare is damage, in the same view.
    void Prepare(const View& view, ShadowPass& shadows, Damage& damage);
    /// Calls after the first of a frame's draw no more than a scissor lets through.
    void Draw(const View& view, Mesh::Layer layer);
    /// Draws one instance of the mesh in its layer, as Draw does, in place of what was prepared.
    void DrawStandIn(const View& view, const std::shared_ptr<const Mesh>& mesh);
    int DrawCalls() const { return int(m_Batches.size()); }

private:
    struct Instance {
        Vec4 rows[3];
        /// Colour and glow of each material slot.
        Vec4 paints[2];
    };

    struct Batch {
        /// Held for one Prepare more than its renderers hold it, so that no other mesh can take its place unnoticed.
        std::shared_ptr<const Mesh> mesh;
        size_t first = 0;
        size_t count = 0;
    };

    size_t BatchFor(const std::shared_ptr<const Mesh>& mesh);
    void FindDamage(const View& view, Damage& damage) const;

    std::vector<Batch> m_Batches;
    std::vector<std::pair<size_t, Instance>> m_Seen;
    /// The same instances, batch after batch.
    std::vector<Instance> m_Instances;
    /// Those of the Prepare before.
    std::vector<Batch> m_OldBatches;
    std::vector<Instance> m_OldInstances;
    bool m_IsUploaded = false;
    Gl::Program m_Program;
    Gl::Buffer m_InstanceBuffer{Gl::Buffer::Kind::Vertices};
};

} // namespace Engine
