#pragma once

#include "core/Vorn.h"
#include "engine/render/MeshRenderer.h"

namespace Vorn {

/// Turns scenery that never moves into as few meshes as it can be drawn with.
class CombineMeshs : public Component {
public:
    /// Merges the meshes at and below this node, each where it stands, and stops drawing them singly.
    void Combine() { CombineStaticMeshes(GetNode()); }
};

} // namespace Vorn
