#pragma once

#include "engine/render/Material.h"
#include "engine/render/space/Listed.h"

#include <memory>

namespace Engine {

class Mesh;

/// Shows a mesh at its node. All the renderers of one mesh are drawn in one call, whatever their materials.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    /// Null shows nothing.
    std::shared_ptr<const Mesh> mesh;
    MaterialSlots materials;
    bool castsShadow = true;

    const Material& GetMaterial(int slot = 0) const { return materials.at(slot); }
    void SetMaterial(const Material& material, int slot = 0) { materials.at(slot) = material; }
};

/// Merges every mesh that shows below `root` into one for each layer, drawn from new children of `root`. The merged
/// nodes stay, but moving, painting or hiding them no longer has any effect.
void CombineStaticMeshes(Node& root);

} // namespace Engine
