/*
 * Finds the graphic's rectangle once and keeps it, and rebuilds the mesh only when something has
 * marked it dirty.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/MeshEffect.h"

namespace Engine {

RectTransform& Graphic::GetRectTransform() const {
    if (!m_RectTransform)
        m_RectTransform = RectTransform::Of(GetNode());
    return *m_RectTransform;
}

const UIMesh& Graphic::GetMesh() {
    // Storing the rectangle first lets a resize raise the dirty flag that the next statement tests
    // and clears.
    Change(m_MeshRect, GetRectTransform().GetRect());
    if (!std::exchange(m_IsDirty, false))
        return m_Mesh;
    ++m_MeshVersion;
    m_Mesh.Clear();
    BuildMesh(m_Mesh, m_MeshRect);
    for (Component* component : GetNode().Components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component);
        if (effect && effect->IsEnabled())
            effect->ModifyMesh(m_Mesh);
    }
    return m_Mesh;
}

} // namespace Engine
