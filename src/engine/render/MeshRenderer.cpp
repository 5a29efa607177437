/*
 * Bakes the enabled meshes below a node into one mesh per layer, then switches their renderers
 * off.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/model/Mesh.h"
#include "engine/scene/Node.h"

namespace Engine {

void CombineStaticMeshes(Node& root) {
    // Gathered once, before any combined child exists, so the Prop round cannot pick up the Ground
    // result.
    const std::vector<MeshRenderer*> all = root.GetAllInChildren<MeshRenderer>();
    // The merged mesh hangs under `root`, so its vertices must be in the space of `root`.
    const Mat4 toRoot = glm::inverse(root.WorldMatrix());
    for (Mesh::Layer layer : {Mesh::Layer::Ground, Mesh::Layer::Prop}) {
        std::vector<MeshRenderer*> sources;
        size_t vertices = 0, indices = 0;
        for (MeshRenderer* renderer : all)
            if (renderer->IsEnabled() && renderer->mesh && renderer->mesh->layer == layer) {
                sources.push_back(renderer);
                vertices += renderer->mesh->vertices.size();
                indices += renderer->mesh->indices.size();
            }
        if (sources.empty())
            continue;

        const auto merged = std::make_shared<Mesh>();
        merged->layer = layer;
        merged->vertices.reserve(vertices);
        merged->indices.reserve(indices);
        for (MeshRenderer* source : sources) {
            // Append may add shadow hulls; for a source that casts no shadow, cutting the list
            // back to this length drops just its own.
            const size_t hulls = merged->shadowHulls.size();
            merged->Append(*source->mesh, toRoot * source->GetNode().WorldMatrix(), &source->materials);
            if (!source->castsShadow)
                merged->shadowHulls.resize(hulls);
            source->SetEnabled(false);
        }
        merged->UpdateBounds();
        root.AddChild("CombinedMesh").Add<MeshRenderer>().mesh = merged;
    }
}

} // namespace Engine
