#pragma once

#include "engine/render/flat/UIMesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Rewrites the mesh of the graphic on its node each time that is rebuilt, in component order, while it is enabled.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UIMesh& mesh) = 0;

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

    /// Asks for a rebuild; call it when a setting of the effect changes.
    void MarkDirty() const;
};

} // namespace Engine
